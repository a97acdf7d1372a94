/*
 * Checks the two ways a map can be closed: maps sold for coins in the menu, and a levelLock that
 * opens on the record of another map. The sale test walks a table of prices through the real menu
 * and compares the whole stored Data, so an unrelated change fails too. The lock test builds a
 * bare panel for each case, with the record stored before the panel opens.
 */
#include "menu/map_panels.hpp"
#include "menu/map_shop.hpp"
#include "save/purse_counters.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using MapLocks = MenuTest;

TEST_F(MapLocks, EachMapSellsAtExactlyItsPriceAndBlinksItsOwnPurseBelowThat) {
    struct Sale {
        std::string name;
        std::string_view tab;
        int price;
        // A pointer to member lets one loop expect a different flag for each map.
        bool Data::*bought;
        bool secondPage;
    };
    for (const Sale& sale : std::vector<Sale>{
             {"Rome", "MiddleEarthBtn", 200, &Data::middleEarthLock, false},
             {"USA", "USABtn", 300, &Data::USALock, false},
             {"Russia", "RussiaBtn", 500, &Data::RussiaLock, false},
             {"Africa", "AfricaBtn", 1000, &Data::AfricaLock, true},
             {"Mexico", "MexicoBtn", 1400, &Data::MexicoLock, true},
             {"Asia", "AsiaBtn", 2000, &Data::AsiaLock, true},
             {"Australia", "AustraliaBtn", 2400, &Data::AustraliaLock, true},
         }) {
        SCOPED_TRACE(sale.name);
        // One coin short: the press must leave the stored data alone and set blikaj on the purse
        // of the page in view, not on the other.
        openMenu({.money = sale.price - 1});
        Data expected = stored();
        go({"playBtn"});
        if (sale.secondPage) go({"NextBtn"});
        go({sale.tab, "Unlock" + sale.name});
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(control<unlockMapsBtn>().moneyTxtholder->get<txtMoneyAndTicket>().blikaj, !sale.secondPage);
        EXPECT_EQ(control<unlockMapsBtn>().moneyTxtholder2->get<txtMoneyAndTicket>().blikaj, sale.secondPage);
        EXPECT_FALSE(canClick("UnlockAchievement_" + sale.name));

        expected.money = sale.price;
        // The price is stored while the menu is open, so the press has to work from the current
        // purse. For Rome it goes from 200 to exactly 0.
        store(expected);
        click("Unlock" + sale.name);
        expected.money = 0;
        expected.*sale.bought = true;
        EXPECT_EQ(stored(), expected);
        EXPECT_FALSE(canClick("Unlock" + sale.name));
        EXPECT_TRUE(canClick("UnlockAchievement_" + sale.name));
    }
}

TEST_F(MapLocks, PanelsShowTheRecordBoughtOrNot) {
    openMenu({.BSeurope = 214, .BSeuropeDays = 74, .BSRU = 9, .BSRUDays = 3});
    go({"playBtn"});
    EXPECT_TRUE(shows("Europe\n\nHappy customers 214\nDays 74"));
    click("RussiaBtn");
    EXPECT_TRUE(shows("Russia\n\nHappy customers 9\nDays 3"));
    click("TutorialBtn");
    EXPECT_TRUE(shows("Tutorial\n\nHappy customers -\nDays -"));
}

TEST_F(MapLocks, AProgressLockNeedsBothMinimumsAndKeepsItsBarrier) {
    struct Case {
        std::optional<Map> required;
        int best;
        int day;
        std::string text;
    };
    const std::string lockedByRome = "Locked\n\nRequirement\n\nRome\n  Happy customers 100\n  Days 30";
    // Both minimums are inclusive: 100 customers and 30 days open the panel, while 99 or 29 keep
    // it locked however high the other number is. Without a required map it stays locked even with
    // a sufficient record, and a blank takes the place of the name.
    for (const Case& c : std::vector<Case>{
             {Map::middleEarth, 100, 30, "Asia\n\nHappy customers 0\nDays 0"},
             {Map::middleEarth, 99, 30, lockedByRome},
             {Map::middleEarth, 500, 29, lockedByRome},
             {std::nullopt, 100, 30, "Locked\n\nRequirement\n\n \n  Happy customers 100\n  Days 30"},
         }) {
        store({.BSmiddleEarth = c.best, .BSmiddleEarthDays = c.day});
        Ref<levelLock> lock;
        open("panel", [&](Scene& scene) {
            Object& panel = scene.create("Panel");
            panel.addChild("Image").add<Image>();
            lock = panel.add<levelLock>();
            lock->map = Map::asia;
            lock->locked = true;
            lock->requiredMap = c.required;
            lock->pocet_prepravenych = 100;
            lock->pocet_dni = 30;
            lock->klatka = Sprite::art("barrier");
            lock->text = panel.add<Label>();
            lock->btnPlay = panel.addChild("Play");
        });
        EXPECT_EQ(lock->text->text(), c.text);
        EXPECT_EQ(lock->btnPlay->active(), c.text.starts_with("Asia"));
        // Checked in the open case as well, since the barrier picture and its size stay after
        // opening.
        EXPECT_EQ(lock->object().child("Image").get<Image>().sprite.name, "barrier");
        EXPECT_EQ(lock->object().child("Image").size, Vec2(400));
    }
}

}  // namespace
}  // namespace velarion

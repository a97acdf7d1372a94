/*
 * Turns a table of seven pilots into cards on two pages, four on the first and three on the
 * second, where a market card takes the last place. A pilot's index in the table sets the card's
 * place, its page and its picture. addCard fills a characterProfile and registers it with the
 * selection component, which the card's button calls. From then on the status line at the card's
 * foot reads the profile each frame.
 */
#include <fmt/core.h>

#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

using Pilots = ProfileBtnActivation;
using enum characterProfile::Condition;
using Bonus = characterProfile::Bonus;

// A row's handler carries the row's index in its name, from btn_0 to btn_6. Moving a row also
// changes its picture file and its place, so the handler has to be kept in step.
struct Pilot {
    std::string_view title;
    Named<Pilots> select;
    Bonus bonus;
    const char* gives;
    characterProfile::Condition condition;
    const char* howToOpen;
};

// clang-format off
constexpr std::array<Pilot, 7> pilots{{
    {"Cadet", {"btn_0", &Pilots::btn_0}, Bonus::none, "No bonus: just you and the sky",
     none, ""},
    {"Racer", {"btn_1", &Pilots::btn_1}, Bonus::planeSpeed, "Planes fly faster: speed +0.5",
     UnlockMapUSA, "Unlock the USA map"},
    {"Timekeeper", {"btn_2", &Pilots::btn_2}, Bonus::decreaseLoadTime, "Shorter stops: departure time -20",
     WriteReview, "Rate the game"},
    {"Loadmaster", {"btn_3", &Pilots::btn_3}, Bonus::AddSpacePlane, "Every plane carries 3 more",
     BestScore400, "Reach a best score of 400"},
    {"Marshal", {"btn_4", &Pilots::btn_4}, Bonus::AddSpaceAirport, "Every airport holds 4 more",
     BestScore500Russia, "Reach 500 happy customers in Russia"},
    {"Navigator", {"btn_5", &Pilots::btn_5}, Bonus::AddLineOnbeginning, "Start with one more route colour",
     BestScore1500Mexico, "Reach 1500 happy customers in Mexico"},
    {"Captain", {"btn_6", &Pilots::btn_6}, Bonus::DoubledPackages, "Every delivery by plane counts double",
     GamePlayTime2H, "Play for 2 hours"},
}};
// clang-format on

constexpr Vec2 cardSize{250, 440};
constexpr Vec2 footAt{0, -170};
constexpr int firstPageCards = 4;

// Four columns at x = -411, -137, 137 and 411, which leaves 24 between cards 250 wide. Pilot 4
// wraps round to -411 on the second page. The market card passes 7 and lands at 411; with an
// eighth pilot it would wrap to -411 and cover pilot 4.
Vec2 cardPlace(int pilot) {
    return {-411 + 274 * static_cast<float>(pilot % firstPageCards), -20};
}

/// The word at a card's foot, which gives way to the rate button.
void addStatus(Object& sheet, const characterProfile& profile) {
    // footAt is in the card's units but the label lies on the sheet, so the sheet's place is taken
    // off: -170 - (-106) = -64.
    Label& status = label(sheet, "", footAt - Vec2(sheet.localPosition), {200, 40}, {.size = 20});
    everyFrame(sheet, [&status, &profile] {
        const char* locked = profile.condition == WriteReview ? "" : "Locked";
        // aktivovane is tested first and so wins over otvorene; the colour below follows the same
        // order.
        status.setText(profile.aktivovane ? "Selected" : profile.otvorene ? "Select" : locked);
        status.colour = profile.aktivovane ? theme::green : profile.otvorene ? theme::violet : theme::muted;
    });
}

void addCard(const Menu& menu, Object& screen, int number) {
    const Pilot& pilot = pilots.at(number);
    Button& select = surfaceButton(screen, cardPlace(number), cardSize, Sprite::box(theme::cardRadius));
    pilot.select.bind(select, menu.pilots);
    Object& card = select.object();

    auto& profile = card.add<characterProfile>();
    profile.condition = pilot.condition;
    profile.bonus = pilot.bonus;
    // A pilot without a condition starts open, which in the table is the Cadet alone.
    profile.otvorene = pilot.condition == none;
    profile.img_pilot = Sprite::art(fmt::format("pilots/{}", number));
    profile.img_otaznik = Sprite::art("pilots/unknown");
    profile.txtAktivOdomknute = pilot.gives;
    profile.txtZamknute = pilot.howToOpen;
    // addPilotPages counts up from 0, so cards are registered in the table's order, and an index
    // here is the pilot's number as long as nothing else adds to the list.
    menu.pilots.cards.emplace_back(profile);

    // The card finds these by their order; the text gets its label last, to lie on the sheet.
    Object& text = card.addChild("Text", {0, -98}, {196, 80});
    Object& portrait = card.addChild("Portrait", {0, 110}, Vec2(176));
    // Made for every card, though only the WriteReview one gets a button in it, so that the
    // children come in the same order on each card.
    Object& foot = card.addChild("Rate");
    Object& sheet = card.addChild("Sheet", {0, -106}, {cardSize.x - 16, 212});

    portrait.add<Image>(Sprite::pill());
    picture(portrait, "pilots/unknown", {}, Vec2(164));
    sheet.add<Image>(Sprite::box(theme::cardRadius - 8));
    label(sheet, pilot.title, {0, 70}, {216, 40}, {.size = 28});
    addLabel(text, "", note);
    addStatus(sheet, profile);
    if (pilot.condition == WriteReview) {
        button(foot, "Rate", footAt, {170, 48}, primary, "star")
            .onClick.add("RateBtn", menu.pilots, &Pilots::RateBtn);
    }
}

void addMarketCard(const Menu& menu, Object& screen) {
    Object& sheet = card(screen, cardPlace(pilots.size()), cardSize);
    picture(sheet, "rewards/coins-open", {0, 110}, Vec2(176));
    label(sheet, "Market", {0, -36}, {216, 40}, {.size = 28});
    label(sheet, "Free coins and tickets every day", {0, -98}, {196, 80}, note);
    leadToMarket(menu, button(sheet, "Visit", footAt, {170, 48}, dark, "market"));
}

}  // namespace

void addPilotPages(const Menu& menu) {
    Object& first = addScreen(menu.scene, Screen::pilots1);
    titleBar(first, "Pilots")
        .onClick.add("BackfromProfileBtn", menu.camera, &mainMenuCam::BackfromProfileBtn);
    nextButton(first).onClick.add("NextToProfile2Btn", menu.camera, &mainMenuCam::NextToProfile2Btn);

    Object& second = addScreen(menu.scene, Screen::pilots2);
    titleBar(second, "More pilots")
        .onClick.add("BackfromProfile2Btn", menu.camera, &mainMenuCam::BackfromProfile2Btn);
    addMarketCard(menu, second);

    for (int pilot = 0; pilot < std::ssize(pilots); ++pilot)
        addCard(menu, pilot < firstPageCards ? first : second, pilot);
}

}  // namespace velarion::menu

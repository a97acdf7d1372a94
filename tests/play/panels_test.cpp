/*
 * Checks the naming of airports, the panel with a plane's cargo, and the cheat option. The naming
 * tests go through the real controls, from button to typed text, and then look at the airport's
 * canvas, the painted commands or the input field. The cargo test reads the icons back as pairs of
 * shape and position.
 */
#include "play/airport_naming.hpp"
#include "play/cargo_panel.hpp"
#include "routes/colour_buttons.hpp"
#include "support/map_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;

class Naming : public MapTest {
protected:
    // The order matters: the button starts naming, the tap picks the airport, and only then does
    // the text have somewhere to go.
    void name(std::size_t index, const std::string& text) {
        click("setNameBtn");
        hand.tapWorld(airport(index).xy());
        type(text);
        click("finalSetNameBtn");
    }
    const Object& canvas(std::size_t index) const { return airport(index).object().child("Canvas"); }
};

TEST_F(Naming, ANewNameReplacesTheOldAndIsPlainTextOfBoundedLength) {
    openMap();
    name(1, "Berlin");
    // The space ends the hex escape, which would otherwise take in the digits. The bad byte is
    // dropped, and 24 characters of the rest are kept: 13 up to the closing tag, the space and ten
    // digits, without abc.
    name(1, "<b>Žilina</b>\xff 0123456789abc");
    ASSERT_EQ(canvas(1).children().size(), 2);
    EXPECT_LT(glm::distance(canvas(1).child("myTextGO").xy(), airport(1).xy() + Vec2(0, 1)), 1e-5f);

    DrawList list;
    paintScene(scene(), list);
    const auto showsName = [](const draw::Command& command) {
        const auto* text = std::get_if<draw::Text>(&command);
        return text && text->spans.size() == 1 && text->spans[0].text == "<b>Žilina</b> 0123456789";
    };
    EXPECT_TRUE(std::ranges::any_of(list.commands, showsName));
}

TEST_F(Naming, ExcludesDrawingAndNeedsAnAirportAndAText) {
    openMap();
    name(0, "");
    // A named canvas has two children, so one child means that the empty text added no label.
    EXPECT_EQ(canvas(0).children().size(), 1);
    EXPECT_EQ(manager<ButtonManager>().selected(), std::nullopt);
    hand.dragWorld(airport(0).xy(), airport(1).xy());
    EXPECT_TRUE(scene().allTagged(tag::track).empty());

    // The reference turns false once the arrow is gone, which is what choosing a colour brings
    // about.
    const Ref<Object> arrow = scene().named("Arrow");
    type("Paris");
    EXPECT_EQ(manager<pomenovanieLetisk>().txtInputField->text(), "Paris");
    click("zlta");
    EXPECT_FALSE(arrow || canClick("finalSetNameBtn"));
    EXPECT_EQ(manager<pomenovanieLetisk>().txtInputField->text(), "");
}

TEST_F(Naming, TakesNoKeysBehindTheQuitMenuAndEndsWithTheRun) {
    stage({{kruh, {-8, 0}}, {stvorec, {0, 0}}});
    click("setNameBtn");
    hand.tapWorld(airport(0).xy());
    type("Par");
    press(Key::back);
    // Neither the x nor the enter reaches the field behind the menu, so "Par" and "is" join to
    // "Paris".
    type("x");
    press(Key::enter);
    click("close_quit_game");
    type("is");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Name this airport", "Paris"}));

    overcrowd(0);
    EXPECT_FALSE(manager<pomenovanieLetisk>().inputObject->active());
}

TEST_F(Naming, ItsBarKeepsTheMarginOfTheLineThatItCovers) {
    openMap();
    EXPECT_EQ(manager<pomenovanieLetisk>().inputObject->bounds().min.y,
              scene().tagged(tag::infoPanel).bounds().min.y);
}

using CargoPanel = MapTest;

TEST_F(CargoPanel, ShowsTheSelectedPlanesCargoByShapeOnceUnlocked) {
    stage(
        {{trojuholnik, {-8, 0}}, {kruh, {-4, 3}}, {kriz, {0, 0}}, {polkruh, {4, 3}}, {kosostvorec, {8, 0}}});
    const auto icons = [&] {
        std::vector<std::pair<std::string, float>> shown;
        for (const Object* icon : manager<passengersOfplaneCanvas>().palubaHolder->children()) {
            // std::size counts the closing null, so this cuts 12 characters: the 11 of the prefix
            // and the one after it.
            shown.emplace_back(icon->get<Image>().sprite.name.substr(std::size("shapes/good")),
                               icon->localPosition.x);
        }
        return shown;
    };
    addGoods(0, {kriz, kosostvorec, kruh, polkruh});
    drawRoute(cervena, {0, 1, 2, 3, 4});
    stepUntil([&] { return plane(cervena)->leti(); }, 200);
    step();
    EXPECT_TRUE(icons().empty());

    stats().ukazPrevazanych = true;
    step();
    using testing::Pair;
    // The goods were added as cross, rhombus, circle and semicircle, but the icons are ordered by
    // shape and stand 0.5 apart.
    EXPECT_THAT(icons(), ElementsAre(Pair("circle", 0), Pair("semicircle", 0.5), Pair("rhombus", 1),
                                     Pair("cross", 1.5)));
    manager<ButtonManager>().show(modra);
    step();
    EXPECT_EQ(icons().size(), 4);
    click("zlta");
    EXPECT_TRUE(icons().empty());
}

using CheatTool = MapTest;

TEST_F(CheatTool, IsOutOfReachWithoutTheOption) {
    openMap();
    press(Key::f9);
    EXPECT_EQ(stats().capacityLetisko, 5);
}

TEST_F(CheatTool, AppliesAtTheStartAndAgainOnF9) {
    setup.cheat = Cheat{3, 9, 7, true};
    openMap();
    // Each use of the cheat adds three airports, so the count is 6 after the start and 9 after F9.
    EXPECT_EQ(airportCount(), 6);
    EXPECT_FALSE(stats().hasLockedColour());
    EXPECT_EQ(std::pair(stats().capacityLetisko, stats().capacityLietadlo), std::pair(9, 7));
    press(Key::f9);
    EXPECT_EQ(airportCount(), 9);
}

}  // namespace
}  // namespace velarion

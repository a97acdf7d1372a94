/*
 * Feeds pointer and key events to the game and checks which control reacts, and what is left for
 * the world behind the controls. Tests build their controls in an empty scene, all in the middle
 * of the screen, so that they overlap and their order decides. Clicks are counted in the fixture
 * by handlers that the tests attach.
 */
#include "engine/text_field.hpp"
#include "support/game_test.hpp"

namespace velarion {
namespace {

using enum PointerEvent::Kind;

constexpr Vec2 middle{640, 360};
constexpr Vec2 elsewhere{100, 100};

class InputTest : public GameTest {
protected:
    InputTest() {
        open("empty", [](Scene&) {});
    }

    template <class Control>
    Control& control(Vec2 size) {
        Object& object = scene().createOnScreen("control");
        object.size = size;
        return object.add<Control>();
    }
    Button& countingButton(Vec2 size) {
        auto& button = control<Button>(size);
        button.onClick.add("count", [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(InputTest, AFlickWithinOneFrameIsSeenAsAPressAndAReleaseWhereTheyHappened) {
    // All four events are queued before the first frame. A frame stops at a press or a release:
    // the first ends at x = 1, the second takes the move to 2 and the release at 3, and the third
    // takes what is left.
    for (const PointerEvent event :
         {PointerEvent{down, {1, 1}}, {move, {2, 2}}, {up, {3, 3}}, {move, {4, 4}}}) {
        game.input.push(event);
    }
    const auto nextFrame = [&] {
        step();
        return std::tuple(game.input.pressed(), game.input.released(), game.input.pointerPixel().x);
    };
    EXPECT_EQ(nextFrame(), std::tuple(true, false, 1));
    EXPECT_EQ(nextFrame(), std::tuple(false, true, 3));
    EXPECT_EQ(nextFrame(), std::tuple(false, false, 4));
}

TEST_F(InputTest, OnlyAPressAndAReleaseOnTheButtonClickIt) {
    countingButton({10, 10});
    // The button reaches 5 pixels from the middle, so this point is 16 pixels past its edge on
    // both axes and still has to count as a hit.
    const Vec2 withinAFingertip = middle + 21.0f;
    // Each row gives the press, the event that ends it, and the clicks expected. Leaving the
    // window ends a press without a click, even over the button.
    const std::tuple<Vec2, PointerEvent, int> cases[] = {
        {middle, {up, middle}, 1},    {withinAFingertip, {up, withinAFingertip}, 1},
        {middle, {up, elsewhere}, 0}, {elsewhere, {up, middle}, 0},
        {middle, {leave, middle}, 0},
    };
    for (const auto& [start, end, expected] : cases) {
        pointer(down, start);
        EXPECT_EQ(game.input.pressed(), start == elsewhere) << "the world sees only what no control takes";
        step(5);
        pointer(end.kind, end.pixel);
        EXPECT_TRUE(game.input.released());
        // The exchange also resets the count for the next row.
        EXPECT_EQ(std::exchange(clicks, 0), expected);
    }
}

TEST_F(InputTest, WhatLiesOnTopTakesThePress) {
    Button& button = countingButton({100, 100});
    // A bare target has no handler, yet it blocks the button because it was created later on the
    // same layer.
    control<PointerTarget>({500, 500});
    tap(middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(canClick("count"));

    button.object().setLayer(1);
    click("count");
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TheSecondHalfOfADoubleClickGoesOnlyWhereTheFirstWent) {
    countingButton({100, 100});
    Object& cover = control<Button>({300, 300}).object();
    cover.get<Button>().onClick.add("close", [&] { cover.setActive(false); });
    const auto closeCover = [&](Vec2 pixel) {
        // The pause keeps the tap that closes the cover from being taken for the second half of an
        // earlier double click.
        step(60);
        cover.setActive(true);
        tap(pixel);
    };
    // Each row gives frames waited, pixels moved and clicks expected. A second tap is swallowed if
    // it is both soon and near: 22 frames is still too soon and 30 is not, while 30 pixels away
    // counts as a new place.
    const std::tuple<int, float, int> cases[] = {{0, 0, 0}, {5, 3, 0}, {22, 0, 0}, {30, 0, 1}, {5, 30, 1}};
    for (const auto& [framesLater, pixelsAway, expected] : cases) {
        closeCover(middle);
        step(framesLater);
        tap(middle + Vec2(pixelsAway, 0));
        EXPECT_EQ(std::exchange(clicks, 0), expected)
            << framesLater << " frames, " << pixelsAway << " pixels";
    }

    closeCover(middle);
    for (int i = 0; i < 3; ++i) click("count");
    EXPECT_EQ(clicks, 3) << "tools are told a pixel that works, and one control takes quick presses";

    // The cover reaches 150 pixels from the middle and the button 50, so at 100 the closed cover
    // leaves no control under the pointer. The press must be withheld from the world all the same.
    closeCover(middle + 100.0f);
    pointer(down, middle + 100.0f);
    EXPECT_FALSE(game.input.pressed()) << "it would delete a track that lay under the button";
}

TEST_F(InputTest, AFailingHandlerDoesNotStopTheNext) {
    // Handlers run in the order they were added, so the failing one comes first.
    control<Button>({100, 100})
        .onClick.add("fail", [] { throw std::runtime_error("on purpose"); })
        .add("count", [this] { ++clicks; });
    tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(InputTest, AFieldTakesWholePrintableCharactersOnceItIsPressed) {
    auto& field = control<TextField>({200, 50});
    field.label = field.object().add<Label>();
    // The limit counts characters, not bytes: the four accepted below take 2 + 3 + 1 + 4 = 10
    // bytes, and the "b" after them is dropped.
    field.maxLength = 4;
    type("ignored");
    tap(middle);

    // A control character, a stray byte, an overlong slash, a surrogate and a cut-off sequence.
    type("ž\n\xff\xc0\xaf\xed\xa0\x80€\xe2\x82");
    EXPECT_EQ(field.text(), "ž€");
    type("a🛫b");
    EXPECT_EQ(field.text(), "ž€a🛫");
    press(Key::backspace);
    EXPECT_EQ(field.text(), "ž€a");
    // Three characters are left, so the last two presses meet an empty field and must do nothing.
    for (int i = 0; i < 5; ++i) press(Key::backspace);
    EXPECT_EQ(field.text(), "");
}

}  // namespace
}  // namespace velarion

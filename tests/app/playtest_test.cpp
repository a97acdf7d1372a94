/*
 * Drives a game through text commands and reads the JSON replies, as an outside script would. The
 * fixture opens a small form and binds the command interpreter to the same game, so a test can act
 * by command and then check either the replies or the game itself.
 */
#include "playtest/playtest.hpp"

#include <SDL2/SDL_image.h>

#include "scenes/widgets.hpp"
#include "support/game_test.hpp"

namespace velarion {
namespace {

class PlaytestTest : public GameTest {
protected:
    PlaytestTest() {
        open("form", [this](Scene& scene) {
            Object& screen = scene.createOnScreen("Screen");
            widgets::textField(screen, "Name", {0, 100}, {300, 50});
            widgets::button(screen, "Go", {100.1f, 0}, {200, 50}, widgets::dark).onClick.add("Go", [this] {
                ++clicks;
            });
            // This lies far outside the 1280-pixel-wide picture, so the state must leave it out.
            widgets::button(screen, "Out of sight", {5000, 0}, {200, 50}, widgets::dark);
        });
    }

    Json ask(std::string_view line) { return Json::parse(playtest.answer(line)); }
    // The coordinates go back just as the state gave them, so a tap also proves that reported
    // pixels can be used as input.
    void tapAt(const Json& pixel) {
        for (const char* command : {"down", "up"})
            ask(fmt::format("{} {} {}", command, pixel[0].dump(), pixel[1].dump()));
    }

    int clicks = 0;
    Playtest playtest{game, setup.assetFolder};
};

TEST_F(PlaytestTest, AScriptCanPlayByWhatTheStateSays) {
    const Json before = ask("state");
    ASSERT_EQ(before["buttons"].size(), 1U);
    EXPECT_EQ(before["buttons"][0]["handlers"], Json::array({"Go"}));
    // Positions count from the middle of the screen: 640 + 100.1 = 740.1.
    EXPECT_EQ(before["buttons"][0]["px"][0].get<float>(), 740.1f);
    EXPECT_TRUE(before["save"].is_null());

    store({.odohranyCas = 0.1f, .money = 12});
    tapAt(before["buttons"][0]["px"]);
    tapAt(before["fields"][0]["px"]);
    // One space ends the command's name and the second belongs to the text. The carriage return is
    // dropped, and the backspace then removes the x, which leaves " two  ž".
    ask("text  two  žx\r");
    ask("key backspace");
    ask("step 10");

    const Json after = ask("state");
    EXPECT_EQ(clicks, 1);
    // Two taps are four commands, and with the text and the key that makes six frames of one
    // command each; the ten steps bring it to 16. Asking for the state takes no frame.
    EXPECT_EQ(after["frame"], before["frame"].get<int>() + 16);
    EXPECT_EQ(after["texts"], Json::array({" two  ž", "Go"}));
    // The whole record is reported, not just the two values stored above.
    EXPECT_EQ(after["save"].size(), 49U);
    EXPECT_EQ(after["save"]["money"], 12);
    EXPECT_EQ(after["save"]["odohranyCas"].get<float>(), 0.1f);
}

TEST_F(PlaytestTest, MalformedCommandsAreRefusedAndChangeNothing) {
    const Json before = ask("state");
    for (const char* line : {"",
                             "\xff\xfe",
                             "step",
                             "step -1",
                             "step 1.5",
                             "step 1 2",
                             "step 99999999999",
                             "down 1",
                             "down nan 0",
                             "move 0 inf",
                             "up 1e999 0",
                             "probe x y",
                             "key",
                             "key q",
                             "key F13",
                             "cheat 1 2 3",
                             "cheat 1 2 3 0",
                             "shot",
                             "shot /proc/none/x.png",
                             "state now"}) {
        const Json reply = ask(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"].is_string()) << line;
    }
    // The state includes the frame number, so equality also shows that no refused command let a
    // frame pass.
    EXPECT_EQ(ask("state"), before);
}

TEST_F(PlaytestTest, AShotIsAPngOfTheFrame) {
    // The space in the name checks that the path is the whole rest of the line.
    const std::filesystem::path file = dataFolder.path() / "a shot.png";
    scene().background = theme::red;
    ask("shot " + file.string());
    const sdl::Surface png(IMG_Load(file.c_str()));
    ASSERT_TRUE(png);
    const Picture shot(*png);
    EXPECT_EQ(shot.size(), Point(1280, 720));
    EXPECT_EQ(shot.at(0, 0), toPixel(theme::red));
    // The button is 200 wide around 740.1, so its left edge is at 640.1 and this pixel lies inside
    // it.
    EXPECT_EQ(shot.at(670, 360), toPixel(theme::ink));
}

}  // namespace
}  // namespace velarion

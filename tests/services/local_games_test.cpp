/*
 * Plays the real menu on the game's own score and achievement service, then signs a second
 * instance in on the same data folder to see what reached the disk. The other two tests put
 * game-services.json into a bad state first and look at the sign-in alone, without opening the
 * menu.
 */
#include "services/local/local_games.hpp"

#include "support/menu_test.hpp"

namespace velarion {
namespace {

class LocalGameServices : public MenuTest {
protected:
    /// As the next run of the game would find it.
    LocalGames signedInAfresh() const {
        LocalGames games(dataFolder.path());
        games.signIn([](bool) {});
        games.beginFrame();
        return games;
    }

    // Initialised after the base class, so dataFolder exists by the time this path is built.
    std::filesystem::path file = dataFolder.path() / "game-services.json";
};

TEST_F(LocalGameServices, ShowsAndKeepsTheBestScoreAndTheMapsPlayed) {
    openMenu({.BSeurope = 214});
    click("ShowLeaderboard");
    EXPECT_TRUE(shows("214"));
    EXPECT_FALSE(canClick("playBtn"));
    go({"closeScreen", "playBtn", "EuropePlayBTN"});

    // The save now holds only 9, so the 214 read back below has to come from the service's own
    // file.
    openMenu({.BSeurope = 9});
    go({"ShowLeaderboard", "closeScreen", "ShowAchievements"});
    EXPECT_EQ(std::ranges::count(texts(), "Unlocked"), 1);

    const LocalGames nextRun = signedInAfresh();
    EXPECT_EQ(nextRun.bestScore("best-score"), 214);
    EXPECT_TRUE(nextRun.unlocked("flew-europe"));
    EXPECT_FALSE(nextRun.unlocked("flew-rome"));
}

TEST_F(LocalGameServices, ADamagedFileIsSetAside) {
    // In turn: an empty file, one cut short, the wrong type at the top, a score beyond any 64-bit
    // integer, and a number where an achievement's name belongs.
    for (const std::string damage :
         {"", "{\"scores\": {", "[]", R"({"scores": {"a": 1e300}, "achievements": []})",
          R"({"scores": {}, "achievements": [1]})"}) {
        replaceFile(file, damage);
        EXPECT_TRUE(signedInAfresh().signedIn());
        EXPECT_EQ(readSmallFile(file.string() + ".bad"), damage);
        // Removed so that the next round cannot pass on the copy this one set aside.
        std::filesystem::remove(file.string() + ".bad");
    }
}

TEST_F(LocalGameServices, AFileThatCannotBeReadFailsTheSignIn) {
    // A folder of that name exists but cannot be read as a file, which is a different case from a
    // file that is absent.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(signedInAfresh().signedIn());
}

}  // namespace
}  // namespace velarion

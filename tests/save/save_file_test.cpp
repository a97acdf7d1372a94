#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "save/save_format.hpp"
#include "save/working_copy.hpp"
#include "support/game_test.hpp"

namespace velarion {
namespace {

namespace fs = std::filesystem;

/// While it lasts, the disk seems to fill up after a few bytes of any file.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{100, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFileTest : public GameTest {
protected:
    void enter(const std::string& sceneName = "anywhere") {
        open(sceneName, [this](Scene& scene) { copy = scene.create("Save").add<_data_posielane_do_data>(); });
    }
    void overwriteInPlace(const std::string& bytes) const { std::ofstream(file) << bytes; }

    const fs::path file = dataFolder.path() / "data.cry";
    Ref<_data_posielane_do_data> copy;
};

TEST_F(SaveFileTest, TheFirstSceneMakesAFileAndOnlySavedChangesLast) {
    enter();
    EXPECT_EQ(stored(), Data{});

    copy->money = 5;
    copy->Save();
    EXPECT_EQ(savedData().money, 5);
    copy->money = 6;
    step();
    EXPECT_EQ(copy->money, 5);
    EXPECT_EQ(stored().money, 5);
}

TEST_F(SaveFileTest, OutsideChangesShowByTheNextFrame) {
    enter();
    // The same file, the same size, and far quicker than file times tick.
    for (int money = 1; money <= 50; ++money) {
        overwriteInPlace(encodeSave({.money = money}));
        step();
        ASSERT_EQ(copy->money, money);
    }

    fs::remove(file);
    step();
    EXPECT_EQ(SaveSystem::Load(), nullptr);
    EXPECT_EQ(takeErrors(), 2);
    copy->Save();
    EXPECT_EQ(stored().money, 50);
}

TEST_F(SaveFileTest, DamagedAndForeignFilesAreSetAsideAndNumbered) {
    std::string foreign = encodeSave({});
    foreign.replace(foreign.find("Data"), 4, "Date");
    const std::pair<std::string, std::string> cases[] = {
        {"rubbish", ".bad"}, {foreign, ".bad.1"}, {"", ".bad.2"}};
    for (const auto& [content, suffix] : cases) {
        overwriteInPlace(content);
        enter();
        EXPECT_EQ(stored(), Data{});
    }
    for (const auto& [content, suffix] : cases) EXPECT_EQ(readSmallFile(file.string() + suffix), content);
}

TEST_F(SaveFileTest, AFileThatCannotBeOpenedIsLeftAlone) {
    fs::create_symlink(file, file);
    enter();
    EXPECT_THROW(copy->Save(), std::system_error);
    EXPECT_GT(takeErrors(), 0);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder.path()), {}), 1);

    fs::remove(file);
    store({.money = 9});
    step();
    EXPECT_EQ(copy->money, 9);
}

TEST_F(SaveFileTest, AFailedSaveKeepsTheOldFileAndRecord) {
    store({.money = 1});
    enter();
    copy->money = 2;
    EXPECT_THROW((FullDisk(), copy->Save()), std::system_error);
    EXPECT_EQ(stored().money, 1);
    EXPECT_EQ(savedData().money, 1);
    EXPECT_EQ(copy->money, 1);
}

TEST_F(SaveFileTest, AWriterKilledAtAnyMomentLeavesAWholeRecord) {
    store({});
    for (int round = 0; round < 60 || stored().money == 0; ++round) {
        ASSERT_LT(round, 2000) << "the writer never got to write";
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SaveFile saves(dataFolder.path());
            for (int n = 1;; ++n) saves.write({.money = n, .adsCounter = n});
        }
        ::usleep(game.random.integer(0, 8000));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_EQ(stored().money, stored().adsCounter);
    }
}

TEST_F(SaveFileTest, OnlyABetterRunReplacesItsMapsBestResult) {
    const Data before{.BSUSA = 10, .BSUSADays = 4};
    store(before);
    enter();
    _data_posielane_do_data::RunResult run{10, 7};
    copy->runResult = [&] { return run; };
    copy->map = Map::USA;
    step();
    EXPECT_EQ(stored(), before);

    run = {11, 8};
    step();
    run.day = 9;
    step();
    EXPECT_EQ(stored(), (Data{.BSUSA = 11, .BSUSADays = 8}));
}

TEST_F(SaveFileTest, TheMenuRaisesTheBestScoreAndReportsItOnce) {
    store({.BSeurope = 30, .BSaustralia = 50, .bestScore = 40});
    enter(menuSceneName);
    int playerScore = 0;
    std::vector<int> reported;
    copy->setPlayerScore = [&](int score) { playerScore = score; };
    copy->onBestScoreRose = [&] { reported.push_back(playerScore); };
    step(3);
    EXPECT_EQ(stored().bestScore, 50);

    store({.BSeurope = 30, .bestScore = 70});
    step();
    EXPECT_EQ(playerScore, 70);
    EXPECT_EQ(reported, std::vector{50});
}

}  // namespace
}  // namespace velarion

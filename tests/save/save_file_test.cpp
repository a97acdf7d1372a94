/*
 * Exercises the save file against a real folder, with real failures: a file size limit, a killed
 * process, a second writer and a sync that stalls or fails. Most tests open a scene holding a
 * working copy, change the copy or the file, step a frame, then compare three views: the copy, the
 * record in memory (savedData) and the record on disk (stored). Save writes before it returns,
 * while a better run result reaches memory at once and the disk later, so tests of the latter poll
 * with eventually.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>

#include "save/save_format.hpp"
#include "save/working_copy.hpp"
#include "support/game_test.hpp"
#include "support/sync_hook.hpp"

namespace velarion {
namespace {

namespace fs = std::filesystem;

/// While it lasts, the disk seems to fill up after a few bytes of any file.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 100 bytes. The hard limit stays as it was, because an
        // unprivileged process could not raise it again in the destructor.
        const rlimit tiny{100, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit goes back before the signal handler does, so no write can meet the small limit
    // with the default action in force.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // This initialiser runs before the constructor body sets the limit. With SIGXFSZ ignored, an
    // oversized write returns an error instead of killing the test process.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFileTest : public GameTest {
protected:
    void enter(const std::string& sceneName = "anywhere") {
        open(sceneName, [this](Scene& scene) { copy = scene.create("Save").add<_data_posielane_do_data>(); });
    }
    // The temporary stream truncates the existing file and is flushed and closed at the end of the
    // statement, so the next line already sees the bytes.
    void overwriteInPlace(const std::string& bytes) const { std::ofstream(file) << bytes; }
    std::ptrdiff_t filesInFolder() const {
        return std::distance(fs::directory_iterator(dataFolder.path()), {});
    }
    /// Plays on for as long as the disk may need.
    bool eventually(const std::function<bool()>& condition) {
        // The comma sleeps a millisecond and then yields the condition, so 10,000 frames give the
        // disk at least ten seconds.
        return stepUntil([&] { return ::usleep(1000), condition(); }, 10'000);
    }

    const fs::path file = dataFolder.path() / "data.cry";
    Ref<_data_posielane_do_data> copy;
};

TEST_F(SaveFileTest, TheFirstSceneMakesAFileAndOnlySavedChangesLast) {
    enter();
    EXPECT_EQ(stored(), Data{});

    copy->money = 5;
    copy->Save();
    EXPECT_EQ(savedData().money, 5);
    // Without Save the 6 is only a local edit, and the next frame puts the saved 5 back.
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

    // A vanished file costs an error but not the player's progress: the copy still holds 50, and
    // Save writes it back.
    fs::remove(file);
    step();
    EXPECT_EQ(SaveSystem::Load(), nullptr);
    EXPECT_EQ(takeErrors(), 2);
    copy->Save();
    EXPECT_EQ(stored().money, 50);
}

TEST_F(SaveFileTest, DamagedAndForeignFilesAreSetAsideAndNumbered) {
    std::string foreign = encodeSave({});
    // The replacement has the same length, so the stream stays well formed and only the class name
    // is foreign.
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
    // A link to itself exists but cannot be opened, which is neither a missing nor a damaged file.
    // It must not be replaced or renamed, and the count of 1 shows that no draft or .bad file was
    // left either.
    fs::create_symlink(file, file);
    enter();
    EXPECT_THROW(copy->Save(), std::system_error);
    EXPECT_GT(takeErrors(), 0);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(filesInFolder(), 1);

    fs::remove(file);
    store({.money = 9});
    step();
    EXPECT_EQ(copy->money, 9);
}

TEST_F(SaveFileTest, AFailedSaveKeepsTheOldFileAndRecord) {
    store({.money = 1});
    enter();
    copy->money = 2;
    // The temporary FullDisk lives until the end of the full expression, so the limit covers Save
    // and is lifted even when Save throws.
    EXPECT_THROW((FullDisk(), copy->Save()), std::system_error);
    EXPECT_EQ(stored().money, 1);
    EXPECT_EQ(savedData().money, 1);
    EXPECT_EQ(copy->money, 1);
}

TEST_F(SaveFileTest, AWriterKilledAtAnyMomentLeavesAWholeRecord) {
    store({});
    // Runs at least 60 rounds, and longer until some child has written a record, since money
    // starts at 0.
    for (int round = 0; round < 60 || stored().money == 0; ++round) {
        ASSERT_LT(round, 2000) << "the writer never got to write";
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SaveFile saves(dataFolder.path());
            // Both fields carry the same n, so a record mixed from two writes would show as a
            // mismatch. The loop has no exit; the child ends only by SIGKILL.
            for (int n = 1;; ++n) saves.write({.money = n, .adsCounter = n});
        }
        ::usleep(game.random.integer(0, 8000));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_EQ(stored().money, stored().adsCounter);
    }
    EXPECT_LE(filesInFolder(), 2) << "drafts pile up";
}

TEST_F(SaveFileTest, TwoGamesSavingAtOnceNeitherFailNorTearTheFile) {
    // Each writer has its own SaveFile and sign, so a record mixed from both would hold fields
    // that differ.
    const auto keepSaving = [&](int sign) {
        SaveFile saves(dataFolder.path());
        for (int n = 1; n <= 200; ++n) {
            saves.write({.money = sign * n, .adsCounter = sign * n});
            const Data found = stored();
            ASSERT_EQ(found.money, found.adsCounter);
        }
    };
    auto other = std::async(std::launch::async, keepSaving, -1);
    keepSaving(1);
    other.get();
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(SaveFileTest, OnlyABetterRunReplacesItsMapsBestResult) {
    const Data before{.BSUSA = 10, .BSUSADays = 4};
    store(before);
    enter();
    // Equal deliveries do not count as better: 10 in 7 days leaves the stored 10 in 4 days alone.
    // Later 11 on day 8 replaces it, and day 9 with the same 11 changes nothing.
    _data_posielane_do_data::RunResult run{10, 7};
    copy->runResult = [&] { return run; };
    copy->map = Map::USA;
    step();
    EXPECT_EQ(savedData(), before);
    EXPECT_EQ(stored(), before);

    run = {11, 8};
    step();
    run.day = 9;
    step();
    EXPECT_EQ(savedData(), (Data{.BSUSA = 11, .BSUSADays = 8}));
    EXPECT_TRUE(eventually([&] { return stored() == Data{.BSUSA = 11, .BSUSADays = 8}; }));
}

class BestResult : public SaveFileTest {
protected:
    BestResult() {
        enter();
        copy->runResult = [this] { return run; };
        copy->map = Map::USA;
    }
    void deliver() {
        ++run.delivered;
        step();
    }

    _data_posielane_do_data::RunResult run{0, 0};
};

TEST_F(BestResult, IsReadAtOnceWhileTheDiskStallsAndNeverLandsOverALaterSave) {
    std::promise<void> diskWakes;
    // The hook holds each sync until the promise is set, for five seconds at most, and reports
    // failure if that time runs out.
    const SyncHook stalled([woken = diskWakes.get_future().share()] {
        return woken.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    });
    for (int best = 1; best <= 3; ++best) {
        deliver();
        ASSERT_EQ(savedData().BSUSA, best);
    }
    EXPECT_EQ(stored(), Data());

    diskWakes.set_value();
    copy->money = 5;
    copy->Save();
    // Save must leave its own record last. The second look, 50 ms later, would catch a delayed
    // background write putting back a record without the money.
    EXPECT_EQ(stored(), (Data{.money = 5, .BSUSA = 3}));
    ::usleep(50'000);
    EXPECT_EQ(stored(), (Data{.money = 5, .BSUSA = 3}));
}

TEST_F(BestResult, IsTriedAgainAfterAFailureButNotOverAnOutsideChange) {
    const auto failOnce = [&] {
        // The hook goes out of scope when failOnce returns, so the retry meets a working disk.
        const SyncHook broken([] { return false; });
        deliver();
        int errors = 0;
        ASSERT_TRUE(eventually([&] { return (errors += takeErrors()) > 0; }));
    };
    failOnce();
    EXPECT_EQ(savedData().BSUSA, 1);
    EXPECT_TRUE(eventually([&] { return stored().BSUSA == 1; }));

    failOnce();
    store({.money = 9});
    // The retry has to join the outside money of 9 with the unsaved best of 2; writing the older
    // record again would lose the 9.
    EXPECT_TRUE(eventually([&] { return stored() == Data{.money = 9, .BSUSA = 2}; }));
}

TEST_F(BestResult, IsOnDiskAtExitEvenIfItsWriteWasSlowOrFailed) {
    for (const int failures : {0, 1}) {
        const SyncHook disk([left = failures]() mutable { return ::usleep(20'000), left-- <= 0; });
        // The temporary SaveFile is destroyed at the end of this statement, so its destructor must
        // see the write through, including one retry when failures is 1.
        SaveFile(dataFolder.path()).writeInBackground({.BSUSA = 7 + failures});
        EXPECT_EQ(stored().BSUSA, 7 + failures);
        EXPECT_EQ(takeErrors(), failures);
    }
}

TEST_F(SaveFileTest, TheMenuRaisesTheBestScoreAndReportsItOnce) {
    store({.BSeurope = 30, .BSaustralia = 50, .bestScore = 40});
    enter(menuSceneName);
    int playerScore = 0;
    std::vector<int> reported;
    copy->setPlayerScore = [&](int score) { playerScore = score; };
    // Recording playerScore here also checks the order: the score has to be set before the rise is
    // reported. Later the stored 70 exceeds the map's 30, so it is shown but not reported.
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

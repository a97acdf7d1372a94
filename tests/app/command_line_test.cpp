/*
 * Runs command lines through a shell and checks what the programs leave behind: exit status,
 * standard output and standard error. The fixture gives each test its own temporary folder, so
 * files made by one command stay there for later commands of the same test. The helper sends both
 * streams to files in that folder and reads them back once the shell has ended.
 */
#include <fmt/core.h>
#include <sys/wait.h>

#include "support/game_test.hpp"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the real programs through a shell, in an empty folder that is also the home, with no display.
class CommandLineTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };

    // The commands stand in parentheses so that the redirections cover the whole chain, not just
    // its last program. A later call overwrites `out` and `err`.
    Outcome run(const std::string& commands) const {
        const std::string script = fmt::format(
            "cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME && export HOME='{0}' "
            "BUILD='{1}' PATH='{1}':\"$PATH\" && ({2}) </dev/null >out 2>err",
            home.path().string(), VELARION_PROGRAMS, commands);
        const int status = std::system(script.c_str());
        // `std::system` returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), readSmallFile(home.path() / "out").value(),
                readSmallFile(home.path() / "err").value()};
    }

    TemporaryFolder home;
};

TEST_F(CommandLineTest, BadInputGivesOneLineThatNamesIt) {
    // The order matters: `./velarion` in the `thud.wav` case is the copy made by the case before
    // it. `plain` is an ordinary file, so no folder can be made beneath it.
    const std::pair<std::string, std::string> cases[] = {
        {"velarion --turbo", "--turbo"},
        {"velarion --scene Atlantis", "Atlantis"},
        {"velarion --seed -4", "--seed"},
        {"velarion --cheat 5,5,5", "--cheat"},
        {"velarion --config absent.json", "absent.json"},
        {"mkdir own && echo { >own/config.json && velarion --data-dir own", "own/config.json"},
        {"velarion --data-dir /proc", "/proc"},
        {"touch plain && XDG_DATA_HOME=$HOME/plain velarion", "plain/velarion"},
        {"velarion", "display"},
        {R"(cp "$BUILD/velarion" . && ./velarion)", "assets"},
        {R"(cp -RL "$BUILD/assets" . && rm assets/sounds/thud.wav && ./velarion)", "thud.wav"},
        {"playtest", "--data-dir"},
        {"playtest --data-dir data --size 0x10", "--size"},
    };
    for (const auto& [commands, named] : cases) {
        const Outcome outcome = run(commands);
        EXPECT_EQ(outcome.status, 1) << commands;
        EXPECT_THAT(outcome.err, HasSubstr(named)) << commands;
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    }
    // With `XDG_DATA_HOME` unset, the data folder falls back to this place under the home.
    EXPECT_TRUE(fs::is_directory(home.path() / ".local/share/velarion"));
}

TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    // The `&&` makes the one status cover both programs' runs.
    const Outcome outcome = run("velarion --version && velarion --help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, testing::ContainsRegex("^velarion [0-9.]+\n.*--fullscreen"));
}

TEST_F(CommandLineTest, PlaytestAnswersEachLineUntilTheInputEnds) {
    // The last command has no newline after it and must still be answered. The unknown one in the
    // middle neither ends the session nor spoils the exit status.
    const Outcome outcome = run(R"(printf 'step 2\nfly\nstate' | playtest --data-dir data)");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, StartsWith(R"({"ok":true}
{"ok":false,"error":"unknown command \"fly\""}
{"ok":true,"scene":"menu","frame":3,)"));
}

}  // namespace
}  // namespace velarion

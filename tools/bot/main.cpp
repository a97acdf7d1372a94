// Plays many runs without a window, to see how hard the maps are and whether anything breaks.
#include <CLI/CLI.hpp>
#include <iostream>

#include "bot/bot.hpp"
#include "bot/monkey.hpp"
#include "bot/sandbox.hpp"
#include "engine/log.hpp"
#include "play/delivered_count.hpp"
#include "save/maps.hpp"
#include "save/save_file.hpp"
#include "world/airport_placement.hpp"
#include "world/tags.hpp"

namespace velarion {
namespace {

// Three hours of game time in frames. It limits one call to the bot, so play that goes on after a
// ticket gets the full span again.
constexpr int longestRun = 3 * 60 * 60 * Clock::stepsPerSecond;

// The values here apply when an option is not given. Any `randomFrames` above 0 switches from
// playing maps to random input.
struct Request {
    std::vector<std::string> scenes;
    std::uint64_t seeds = 20;
    int pilot = 0;
    int tickets = 0;
    bool idle = false;
    std::int64_t randomFrames = 0;
};

// One entry in each list for every run.
struct Results {
    std::vector<int> customers, days, seconds;
};

// Plays one run in a sandbox of its own. After each game over it clicks for another try as long as
// the save holds tickets, so the results are read once, at the very end. A run that reaches the
// frame limit is counted like the others.
void playRun(const std::string& sceneName, std::uint64_t seed, const Request& request, Results& results) {
    Sandbox sandbox(seed, {.profil = request.pilot, .tickets = request.tickets});
    Engine& game = sandbox.game();
    game.open(sceneName);
    Bot bot(game, request.idle ? Bot::Effort::idle : Bot::Effort::sensible);
    while (bot.playUntilGameOver(longestRun) && savedData().tickets > 0) Hand(game).click("UseTicket");

    results.customers.push_back(
        game.scene().tagged(tag::buttonManager).get<pocetPrepravenych>().pocet_Prepravenych);
    results.days.push_back(game.scene().tagged(tag::realManager).get<spawnLetisko>().dayCounter);
    results.seconds.push_back(static_cast<int>(game.clock.sinceSceneLoad()));
}

// Sorts its own copy, which must not be empty. With an even number of values the median is the
// upper of the middle two, so 20 runs give the one at index 10.
std::string spread(std::vector<int> values) {
    std::ranges::sort(values);
    return fmt::format("{:>5} {:>5} {:>5}", values.front(), values[values.size() / 2], values.back());
}

void playMaps(const Request& request) {
    // Each heading is 17 wide to match `spread`, which prints three numbers of 5 and two blanks.
    fmt::print("{:<14}{:>17}   {:>17}   {:>17}\n", "min/median/max", "happy customers", "days", "seconds");
    for (const std::string& sceneName : request.scenes) {
        Results results;
        // Every map gets the same seeds, starting from 1.
        for (std::uint64_t seed = 1; seed <= request.seeds; ++seed)
            playRun(sceneName, seed, request, results);
        fmt::print("{:<14}{}   {}   {}\n", sceneName, spread(results.customers), spread(results.days),
                   spread(results.seconds));
    }
}

void playAtRandom(const Request& request) {
    // The seed drives both the game and the input. The options for scenes, pilot, tickets and
    // idling have no effect here.
    for (std::uint64_t seed = 1; seed <= request.seeds; ++seed) {
        Sandbox sandbox(seed, {.money = 3000, .tickets = 20});
        Monkey(sandbox.game(), seed).play(request.randomFrames);
    }
}

int run(int argc, char** argv) {
    Request request;
    // Has to come before the options are declared, as this list is both what is played by default
    // and the set of names that `--scene` accepts.
    for (const MapInfo& map : allMaps) {
        if (map.best) request.scenes.emplace_back(map.sceneName);
    }
    CLI::App parser("Plays Velarion by itself. Fails if the game logs an error.", "bot");
    parser.add_option("--scene", request.scenes, "The maps to play")->check(CLI::IsMember(request.scenes));
    parser.add_option("--seeds", request.seeds, "Runs on each")->check(CLI::PositiveNumber);
    parser.add_option("--pilot", request.pilot, "The selected pilot")->check(CLI::Range(0, 6));
    parser.add_option("--tickets", request.tickets, "Tickets to spend in each run");
    parser.add_flag("--idle", request.idle, "Draw no routes");
    parser.add_option("--random", request.randomFrames,
                      "Instead, this many frames of random input in all scenes, for each seed");
    // Returns from here with the parser's own exit code after a help request or a bad argument.
    CLI11_PARSE(parser, argc, argv);

    log::setThreshold(log::Level::warning);
    if (request.randomFrames > 0) {
        playAtRandom(request);
    } else {
        playMaps(request);
    }
    fmt::print("{} errors logged\n", log::errorCount());
    // How well the runs went does not matter to the exit code, only whether errors were logged.
    return log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace velarion

int main(int argc, char** argv) {
    try {
        // An exception ends the whole batch, but the maps already finished have had their lines
        // printed.
        return velarion::run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "bot: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

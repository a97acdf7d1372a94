/*
 * Plays the game from standard input, answering each line it reads with one line of JSON on
 * standard output.
 */
#include <iostream>

#include "app/start_up.hpp"
#include "engine/log.hpp"
#include "platform/http.hpp"
#include "playtest/playtest.hpp"

namespace velarion {
namespace {

/// A real network, but no speaker and no browser.
class HeadlessHost : public Host {
public:
    std::unique_ptr<WebRequest> get(const std::string& address) override { return httpGet(address); }
    void showInBrowser(const std::string& address) override { log::info("Would open {}", address); }
};

void playByCommands(const Options& options) {
    const GameSetup setup = prepareGame(options);
    HeadlessHost host;
    Engine game(host, options.seed);
    installGame(game, setup, options);
    Playtest playtest(game, setup.assetFolder);
    game.viewport.pixels = options.size;
    game.open(options.scene);

    // Ends when the game quits, the output fails or the input runs out. std::endl flushes every
    // answer, so a program at the other end of a pipe can wait for it before sending its next
    // command.
    for (std::string line; !game.quitting() && std::cout && std::getline(std::cin, line);) {
        std::cout << playtest.answer(line) << std::endl;
    }
}

}  // namespace
}  // namespace velarion

int main(int argc, char** argv) {
    return velarion::runProgram(velarion::Program::playtest, argc, argv, velarion::playByCommands);
}

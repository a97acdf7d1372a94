// What the game and the playtest tool both do before their first frame and after their last.
#pragma once

#include <functional>

#include "app/game.hpp"
#include "app/options.hpp"

namespace velarion {

/// Finds and checks the assets, the data folder and the settings. Throws one line that names what is wrong.
GameSetup prepareGame(const Options& options);

/// Installs the game in the engine; throws unless it has the scene that the options name.
void installGame(Engine& engine, const GameSetup& setup, const Options& options);

/// The whole of a `main`: reads the command line and calls `run`. A failure becomes
/// one line on standard error and a non-zero status.
int runProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run);

}  // namespace velarion

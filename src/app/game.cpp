#include "app/game.hpp"

#include "save/save_file.hpp"

namespace velarion {

void installGame(Engine& engine, const GameSetup& setup) {
    engine.install<SaveFile>(setup.dataFolder);
}

}  // namespace velarion

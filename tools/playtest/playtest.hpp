#pragma once

#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "platform/renderer.hpp"
#include "playtest/arguments.hpp"
#include "playtest/json.hpp"

namespace velarion {

/// Plays a running game by the commands that README.md in this folder lists.
class Playtest {
public:
    Playtest(Engine& game, const std::filesystem::path& assetFolder) : game_(game), renderer_(assetFolder) {}

    /// One line of JSON for any line at all. A command that is refused changes nothing.
    std::string answer(std::string_view line);

private:
    /// Returns the members that the answer has besides "ok".
    Json obey(Arguments arguments);
    void send(InputEvent event);
    void step(Arguments& arguments);
    void cheat(Arguments& arguments);
    void shot(const std::string& file);

    Engine& game_;
    Renderer renderer_;
};

}  // namespace velarion

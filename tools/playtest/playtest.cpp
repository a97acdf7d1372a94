/*
 * Turns one line of text into calls on the engine and a JSON reply. answer() wraps obey(), which
 * picks the command by its first word and either returns the members asked for or acts and returns
 * an empty object. Arguments are read from left to right and checked to the end before anything
 * acts on them, and a bad one throws, which answer() turns into an error reply. Frames pass only
 * in send(), step() and cheat(), so looking at the game does not move it on.
 */
#include "playtest/playtest.hpp"

#include <limits>

#include "engine/graphic.hpp"
#include "playtest/game_state.hpp"
#include "playtest/run_state.hpp"
#include "routes/map_probe.hpp"

namespace velarion {
namespace {

using Count = std::numeric_limits<int>;

// The braces matter: they make x be read before y, while function arguments in parentheses could
// be evaluated in either order.
Vec2 readPoint(Arguments& arguments) {
    constexpr double farthest = 1e9;
    const Vec2 point{arguments.number(-farthest, farthest), arguments.number(-farthest, farthest)};
    arguments.expectEnd();
    return point;
}

Key readKey(Arguments& arguments) {
    const std::string_view name = arguments.word();
    arguments.expectEnd();
    if (name == "back") return Key::back;
    if (name == "backspace") return Key::backspace;
    if (name == "enter") return Key::enter;
    // A letter key has its capital's character code as its value, so "A" gives Key{'A'}, while "a"
    // and "AB" are refused.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Key{name[0]};
    throw std::invalid_argument(fmt::format("unknown key \"{}\"", name));
}

std::optional<PointerEvent::Kind> pointerCommand(std::string_view command) {
    if (command == "down") return PointerEvent::Kind::down;
    if (command == "move") return PointerEvent::Kind::move;
    if (command == "up") return PointerEvent::Kind::up;
    return std::nullopt;
}

}  // namespace

std::string Playtest::answer(std::string_view line) {
    // std::getline leaves the '\r' of a Windows line ending, which would otherwise become part of
    // the last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Json reply{{"ok", true}};
    try {
        reply.update(obey(Arguments(line)));
    } catch (const std::exception& failure) {
        // Replaces the whole reply, so the "ok" set to true above does not survive.
        reply = {{"ok", false}, {"error", failure.what()}};
    }
    // An error can quote bytes of the command that are not valid UTF-8. By default dump would
    // throw on them, here outside the try, so they are replaced instead.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Playtest::obey(Arguments arguments) {
    const std::string_view command = arguments.word();
    if (command == "state") {
        arguments.expectEnd();
        return gameState(game_);
    }
    if (command == "probe") {
        const Object* found = probeMap(game_.scene(), readPoint(arguments));
        return {{"tag", found ? Json(found->tag()) : Json()}};
    }

    if (const auto kind = pointerCommand(command)) {
        send(PointerEvent{*kind, readPoint(arguments)});
    } else if (command == "key") {
        send(readKey(arguments));
    } else if (command == "text") {
        send(TextEvent{arguments.rest()});
    } else if (command == "step") {
        step(arguments);
    } else if (command == "cheat") {
        cheat(arguments);
    } else if (command == "shot") {
        shot(arguments.rest());
    } else {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
    }
    // Has to be an object, even an empty one, because update() in answer() rejects other types.
    return Json::object();
}

// One frame for each event, so a "down" and the "up" after it fall in different frames.
void Playtest::send(InputEvent event) {
    game_.input.push(std::move(event));
    game_.step();
}

void Playtest::step(Arguments& arguments) {
    const int frames = arguments.number(0, Count::max());
    arguments.expectEnd();
    // Checks before each frame, so "step 10" stops after four if the game quits in the fourth.
    for (int i = 0; i < frames && !game_.quitting(); ++i) game_.step();
}

void Playtest::cheat(Arguments& arguments) {
    const auto count = [&] { return arguments.number(Count::min(), Count::max()); };
    // Braces again fix the reading order: "cheat 5 0 -2 1" gives the counts 5, 0 and -2, then
    // true.
    const Cheat request{count(), count(), count(), arguments.number(0, 1) == 1};
    arguments.expectEnd();
    applyCheat(game_.scene(), request);
    game_.step();
}

void Playtest::shot(const std::string& file) {
    if (file.empty()) throw std::invalid_argument("expected a file name");
    DrawList list;
    paintScene(game_.scene(), list);
    // The first drawing takes whatever has moved since the last shot to be in motion; the second does not.
    for (int pass = 0; pass < 2; ++pass) renderer_.draw(list, game_.viewport.pixels);
    renderer_.picture().savePng(file);
}

}  // namespace velarion

/*
 * Turns a command line into Options for either program. parseOptions fills in the defaults,
 * describe() registers the options that the program accepts, and parsing then runs their
 * callbacks, which write into the same Options. Values with a form of their own go through small
 * parsers that throw one readable line, and that error passes through parseOptions to its caller.
 */
#include "app/options.hpp"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <random>
#include <regex>

#include "engine/number.hpp"

namespace velarion {
namespace {

/// Stricter than the option parser's own conversion, which lets signs and overflow wrap around.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    return parseNumber<std::uint64_t>(text);
}

std::uint64_t parseSeed(const std::string& text) {
    if (const auto seed = wholeNumber(text)) return *seed;
    throw std::runtime_error(fmt::format("--seed must be a whole number from 0 up, not \"{}\"", text));
}

// A side that is missing or unreadable becomes 0, which the range check refuses together with a
// real 0. So "1280x720" gives 1280 and 720, while "1280" has no height and throws. The limit is
// checked before the sides are narrowed to int.
glm::ivec2 parseSize(std::string_view text) {
    constexpr std::uint64_t longestSide = 8192;
    const std::size_t cross = text.find('x');
    const std::uint64_t width = wholeNumber(text.substr(0, cross)).value_or(0);
    const std::uint64_t height = cross == text.npos ? 0 : wholeNumber(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) == 0 || std::max(width, height) > longestSide) {
        throw std::runtime_error(
            fmt::format("--size must be WxH, each from 1 to {}, not \"{}\"", longestSide, text));
    }
    return {width, height};
}

Cheat parseCheat(const std::string& text) {
    std::smatch parts;
    // The whole text must match, so signs and spaces are refused. Six digits at most keep each
    // number within 999999, which std::stoi can hold.
    if (!std::regex_match(text, parts, std::regex(R"((\d{1,6}),(\d{1,6}),(\d{1,6}),([01]))"))) {
        throw std::runtime_error(fmt::format(
            "--cheat must be three whole numbers and a 0 or 1, such as 20,12,10,1, not \"{}\"", text));
    }
    return {std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3]), parts[4] == '1'};
}

// The callbacks keep a reference to `options` and run during the parse, so it must live until that
// is over.
void describe(CLI::App& parser, Program program, Options& options) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        return parser.add_option_function(name, take, help)->type_name(value);
    };
    parser.set_version_flag("--version", parser.get_name() + " " VELARION_VERSION);
    add("--scene", "NAME", "Start in this scene instead of the menu",
        [&](auto& name) { options.scene = name; });
    add("--data-dir", "DIR", "Keep the save file in this folder", [&](auto& path) {
        // The playtest tool must be told its folder; the game can fall back on a default.
        options.dataFolder = path;
    })->required(program == Program::playtest);
    add("--config", "FILE", "Lay these settings over the shipped ones",
        [&](auto& path) { options.config = path; });
    add("--seed", "N", "Seed the random numbers, to repeat a run",
        [&](auto& text) { options.seed = parseSeed(text); });

    // An option is registered just for the program that uses it, so the other rejects it as
    // unknown.
    if (program == Program::playtest) {
        add("--size", "WxH", "The picture's size in pixels",
            [&](auto& text) { options.size = parseSize(text); });
    } else {
        parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
        add("--cheat", "AIRPORTS,AIRPORT_CAPACITY,PLANE_CAPACITY,ALL_COLOURS",
            "For developers: start every map as a late game; F9 does it again",
            [&](auto& text) { options.cheat = parseCheat(text); });
    }
}

}  // namespace

std::optional<Options> parseOptions(Program program, int argc, const char* const* argv) {
    const bool game = program == Program::velarion;
    Options options;
    // Set before the parse, so that --seed replaces it. The playtest tool keeps the fixed default
    // and repeats itself unless told otherwise.
    if (game) options.seed = std::random_device()();

    CLI::App parser(game ? "Draw air routes and keep the goods moving."
                         : "Plays Velarion without a display: one command a line in, one line of JSON out.",
                    game ? "velarion" : "playtest");
    describe(parser, program, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    }
    return options;
}

}  // namespace velarion

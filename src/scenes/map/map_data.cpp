/*
 * Reads a map's JSON file into the scenery to draw, the land for airports, the spawn area, the
 * starting airports and an optional carrier voyage. The small readers check nothing themselves but
 * use accessors that throw, and `loadMapData` turns a failure in any of them into one error that
 * names the file. `addGround` then puts the result into a scene.
 */
#include "scenes/map/map_data.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/image.hpp"
#include "engine/scene.hpp"
#include "save/durable_file.hpp"
#include "scenes/map/layers.hpp"
#include "scenes/theme.hpp"

namespace velarion {
namespace {

using Json = nlohmann::json;
using Paths = std::vector<std::vector<Vec2>>;

/// How far the generator draws. From 4:3 to 21:9 the main shot shows nothing of the fade at its edge.
constexpr Bounds drawnExtent{{-30, -18}, {30, 18}};
constexpr float fadeWidth = 4.6f;

Vec2 readPoint(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

/// Each path is a flat list: x, y, x, y and so on.
Paths readPaths(const Json& json) {
    Paths paths;
    for (const Json& numbers : json) {
        auto& path = paths.emplace_back();
        // An odd count of numbers fails instead of losing its last one: for 1, 2, 3 the second
        // turn asks for index 3, and `at` throws.
        for (std::size_t i = 0; i < numbers.size(); i += 2)
            path.emplace_back(numbers.at(i), numbers.at(i + 1));
    }
    return paths;
}

Scenery readScenery(const Json& json, const Paths& land) {
    using Style = Scenery::Layer::Style;
    const auto colour = [&](const char* name) {
        // A colour that does not parse makes `value` throw, which counts as a malformed file.
        return parseColour(json.at("palette").at(name).get<std::string>()).value();
    };
    const Paths allLand = readPaths(json.at("otherLand"));
    // The outline is listed ahead of the fills, and the map's own land after `otherLand`, so the
    // playable land has the later word where they overlap.
    return {colour("sea"),
            drawnExtent,
            {{Style::outline, allLand, colour("shallows"), 0.28f},
             {Style::fill, allLand, colour("otherLand")},
             {Style::fill, land, colour("land")},
             {Style::line, readPaths(json.at("graticule")), theme::ink.withAlpha(0.045f), 0.028f}},
            fadeWidth};
}

MapData readMap(const Json& json) {
    MapData map;
    // Read before the scenery, which takes the same rings for its land fill.
    map.land = readPaths(json.at("land"));
    map.scenery = std::make_shared<Scenery>(readScenery(json, map.land));
    map.spawnArea = {readPoint(json.at("spawnArea").at("min")), readPoint(json.at("spawnArea").at("max"))};
    for (const Json& airport : json.at("airports")) map.airports.push_back(readPoint(airport));
    // The voyage stays empty for a map without a carrier. One that has the key needs both points,
    // or `at` throws.
    if (json.contains("carrier")) {
        map.carrier = {readPoint(json.at("carrier").at("home")), readPoint(json.at("carrier").at("anchor"))};
    }
    return map;
}

}  // namespace

MapData loadMapData(const std::filesystem::path& assetFolder, Map map) {
    const auto file = assetFolder / "maps" / fmt::format("{}.json", mapInfo(map).asset);
    try {
        // A file that cannot be had becomes empty text, which the parser rejects, so missing and
        // malformed files take the same way out.
        return readMap(Json::parse(readSmallFile(file).value_or("")));
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("bad map {}: {}", file.string(), failure.what()));
    }
}

Object& addGround(Scene& scene, const MapData& map) {
    // The scene's background takes the ground colour of the scenery, so the two agree where the
    // backdrop fades out.
    scene.background = map.scenery->ground;
    Object& ground = scene.create("Ground").setLayer(layer::scenery);
    ground.add<Backdrop>(map.scenery);
    return ground;
}

}  // namespace velarion

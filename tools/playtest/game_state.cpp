/*
 * Describes a running game as one JSON object, from the scene and clock to the save and the state
 * of the run. Buttons and text fields are listed only if they can be reached, each with the pixel
 * to tap.
 */
#include "playtest/game_state.hpp"

#include "engine/inspect.hpp"
#include "engine/log.hpp"
#include "engine/text_field.hpp"
#include "playtest/run_state.hpp"
#include "save/save_file.hpp"

namespace velarion {
namespace {

Json buttons(const Scene& scene) {
    Json list = Json::array();
    for (const auto& [button, pixel] : reachable<Button>(scene)) {
        list.push_back({{"handlers", button->onClick.names()}, {"px", toJson(pixel)}});
    }
    return list;
}

Json fields(const Scene& scene) {
    Json list = Json::array();
    for (const auto& [field, pixel] : reachable<TextField>(scene)) {
        list.push_back({{"px", toJson(pixel)}, {"text", field->text()}});
    }
    return list;
}

// Gives JSON null when there is no save. Otherwise it walks the table of saved members, whose
// pointers to members differ in type, so a new entry there appears here by itself.
Json record(const Data* data) {
    if (!data) return nullptr;
    Json members;
    for (const SavedMember& member : savedMembers) {
        std::visit([&](auto field) { members[std::string(member.name)] = data->*field; }, member.field);
    }
    return members;
}

}  // namespace

Json gameState(const Engine& game) {
    Scene& scene = game.scene();
    // There may be no live shot, which is reported as an empty tag.
    const VirtualCamera* shot = scene.camera.live();
    return {
        {"scene", scene.name()},
        {"frame", game.clock.frame()},
        {"timeScale", game.clock.timeScale},
        {"errors", log::errorCount()},
        {"shot", shot ? shot->object().tag() : ""},
        {"buttons", buttons(scene)},
        {"fields", fields(scene)},
        {"texts", visibleTexts(scene)},
        {"save", record(game.service<SaveFile>().peek())},
        {"run", runState(scene)},
    };
}

}  // namespace velarion

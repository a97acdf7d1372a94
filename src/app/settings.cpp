/*
 * Reads settings from JSON files into one Settings object, the shipped file first and an optional
 * overlay after it. A table from key to text field drives most of the work, with the promo codes
 * handled apart. A key that a file leaves out keeps its earlier value, and any failure is thrown
 * again with the file's name in front.
 */
#include "app/settings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.hpp"
#include "save/durable_file.hpp"

namespace velarion {
namespace {

using Json = nlohmann::json;

/// The settings that are one text each, by key.
std::map<std::string, std::string*> textSettings(Settings& settings) {
    // The pointers lead into the caller's settings, so the table must not outlive them.
    std::map<std::string, std::string*> texts{
        {"webClock", &settings.menu.webClock},
        {"storePage", &settings.menu.storePage},
        {"socialPage", &settings.menu.socialPage},
        {"privacyHost", &settings.services.privacyHost},
        {"leaderboardID", &settings.services.leaderboardID},
    };
    // Identifiers and maps share an index. A map shown as "Europe" would take its identifier from
    // the key "achievementID_Europe".
    for (std::size_t i = 0; i < allMaps.size(); ++i) {
        texts[fmt::format("achievementID_{}", allMaps[i].shownName)] = &settings.services.achievementIDs[i];
    }
    return texts;
}

void readPromoCodes(const Json& list, MenuSettings& menu) {
    const auto isCode = [](const Json& code) { return code.is_string() && !code.get<std::string>().empty(); };
    // The order matters: each entry is known to be a text before the list is read as a set of
    // texts. The set drops repeats, so one duplicate among ten leaves nine and fails. Nothing is
    // stored until all checks pass.
    if (!list.is_array() || list.size() != menu.promoCodes.size() || !std::ranges::all_of(list, isCode) ||
        list.get<std::set<std::string>>().size() != list.size()) {
        throw std::runtime_error("\"promoCodes\" must be ten distinct, non-empty texts");
    }
    list.get_to(menu.promoCodes);
}

void applyKeys(const Json& json, Settings& settings) {
    if (!json.is_object()) throw std::runtime_error("it must hold a JSON object");
    const auto texts = textSettings(settings);
    for (const auto& [key, value] : json.items()) {
        if (key == "promoCodes") {
            readPromoCodes(value, settings.menu);
        } else if (!texts.contains(key)) {
            // Asked before the value's type, so an unknown key gets a warning whatever it holds.
            log::warning("Unknown setting \"{}\" is ignored", key);
        } else if (value.is_string()) {
            value.get_to(*texts.at(key));
        } else {
            throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
        }
    }
}

void applyFile(const std::filesystem::path& file, Settings& settings) {
    try {
        const auto text = readSmallFile(file);
        if (!text) throw std::runtime_error("there is no such file");
        applyKeys(Json::parse(*text), settings);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("bad settings in {}: {}", file.string(), failure.what()));
    }
}

}  // namespace

Settings loadSettings(const std::filesystem::path& shipped,
                      const std::optional<std::filesystem::path>& overlay) {
    Settings settings;
    applyFile(shipped, settings);
    // Applied second, so its keys win.
    if (overlay) applyFile(*overlay, settings);
    return settings;
}

}  // namespace velarion

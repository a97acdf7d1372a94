// The leaderboard and the achievements of the local game services.
#include <fmt/core.h>

#include "scenes/menu/screens.hpp"
#include "services/local/local_games.hpp"

namespace velarion::menu {
namespace {

// Whether the dialog shows is decided afresh each frame from games.screen(), so the close button
// only has to change that state. The check hangs on panels, outside the dialog that it switches on
// and off. It holds games and the sheet by reference, so both must live as long as the panels do.
Object& gamesDialog(Object& panels, LocalGames& games, LocalGames::Screen screen, std::string_view title,
                    Vec2 size) {
    Object& sheet = dialog(panels, size);
    label(sheet, title, {0, size.y / 2 - 50}, {400, 50}, heading);
    label(sheet, "Local: kept on this computer only", {0, 40 - size.y / 2}, {500, 30}, note);
    closeButton(sheet).onClick.add("closeScreen", [&games] { games.closeScreen(); });
    everyFrame(panels, [&games, &sheet, screen] { sheet.parent()->setActive(games.screen() == screen); });
    return sheet;
}

void addLeaderboard(Object& panels, LocalGames& games, const std::string& leaderboard) {
    Object& sheet = gamesDialog(panels, games, LocalGames::Screen::leaderboard, "Leaderboard", {640, 440});
    picture(sheet, "icons/trophy", {0, 76}, Vec2(96), theme::yellow);
    label(sheet, "Most happy customers in one run", {0, -2}, {500, 30}, note);

    Object& row = sheet.addChild("Row", {0, -78}, {540, 80});
    row.add<Image>(Sprite::pill(theme::ground));
    Object& rank = row.addChild("Rank", {-230, 0}, Vec2(56));
    rank.add<Image>(Sprite::pill(theme::yellow));
    label(rank, "1", {}, rank.size, {.size = 28});
    label(row, "Local player", {-64, 0}, {240, 40}, flushLeft({.size = 28}));
    Label& score = label(row, "", {146, 0}, {180, 48}, {.size = 34, .align = Align::right});
    score.bestFit = true;
    // The score is read again each frame, so a new best appears without any event. The
    // leaderboard's id is copied, because the caller's string may be gone by then.
    everyFrame(
        row, [&games, &score, leaderboard] { score.setText(std::to_string(games.bestScore(leaderboard))); });
}

// The lock and the empty state text are only a start: the frame check below sets the disc, icon
// and text together from one answer, so a tile cannot show a medal beside the words for a locked
// map.
void addAchievement(Object& sheet, Vec2 at, const LocalGames& games, const MapInfo& map,
                    const std::string& id) {
    Object& tile = sheet.addChild("Achievement", at, {288, 116});
    tile.add<Image>(Sprite::box(20, theme::ground));
    Object& badge = tile.addChild("Badge", {-90, 0}, Vec2(72));
    auto& disc = badge.add<Image>(Sprite::pill());
    Image& icon = picture(badge, "icons/lock", {}, Vec2(40));
    label(tile, map.shownName, {48, 15}, {170, 36}, flushLeft({.size = 26}));
    Label& state = label(tile, "", {48, -17}, {170, 26}, flushLeft(note));

    everyFrame(tile, [&games, &disc, &icon, &state, id] {
        const bool unlocked = games.unlocked(id);
        disc.colour = unlocked ? theme::yellow : white;
        icon.sprite = Sprite::art(unlocked ? "icons/medal" : "icons/lock");
        icon.colour = unlocked ? theme::ink : theme::sea;
        state.setText(unlocked ? "Unlocked" : "Play this map");
    });
}

}  // namespace

void addGamesScreens(const ServiceSettings& services, Object& panels) {
    auto& games = engine().service<LocalGames>();
    addLeaderboard(panels, games, services.leaderboardID);

    Object& sheet = gamesDialog(panels, games, LocalGames::Screen::achievements, "Achievements", {976, 560});
    for (const MapInfo& map : allMaps) {
        const int index = static_cast<int>(map.id);
        // Three columns and rows, with the middle tile at column 0 and row 0. The place follows
        // the map's id, not its position in allMaps: id 0 lands at (-304, 120), id 4 at (0, -12)
        // and id 8 at (304, -144). An id of 9 would start a fourth row at -276, across the sheet's
        // foot at -280.
        const Vec2 at = Vec2(index % 3 - 1, 1 - index / 3) * Vec2(304, 132) - Vec2(0, 12);
        addAchievement(sheet, at, games, map, services.achievementID(map.id));
    }
}

}  // namespace velarion::menu

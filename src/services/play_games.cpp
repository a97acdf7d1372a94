/*
 * Passes the menu's requests to the platform while a player is signed in; requests made while
 * signed out are dropped, not queued.
 */
#include "services/play_games.hpp"

#include "engine/log.hpp"

namespace velarion {

// The platform may already be activated when this component starts. Set-up is then skipped, but
// sign-in is requested either way.
void PlayGames::start() {
    if (!platform.activated()) {
        platform.initialise();
        platform.enableDebugLog();
        platform.activate();
    }
    platform.signIn(
        [](bool success) { log::info("{}", success ? "Logged in successfully" : "Login Failed"); });
}

void PlayGames::AddScoreToLeaderboard() {
    if (platform.signedIn()) platform.reportScore(playerScore, identifiers_.leaderboardID);
}

// Reports first, so that the current score is sent before the board opens.
void PlayGames::ShowLeaderboard() {
    AddScoreToLeaderboard();
    if (platform.signedIn()) platform.showLeaderboard();
}

void PlayGames::ShowAchievements() {
    if (platform.signedIn()) platform.showAchievements();
}

void PlayGames::unlock(Map map) {
    if (platform.signedIn()) platform.reportProgress(identifiers_.achievementID(map), 100.0);
}

}  // namespace velarion

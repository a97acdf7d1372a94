/*
 * Gives the menu handlers without parameters for scores, achievements and the platform's screens.
 * Each unlock handler passes a fixed map to unlock(), which finds the identifier in the settings
 * taken at construction.
 */
#pragma once

#include "services/games_platform.hpp"
#include "services/service_settings.hpp"

namespace velarion {

/// The menu's side of the game-services platform. While the player is signed out its handlers do nothing.
class PlayGames : public Component {
public:
    explicit PlayGames(ServiceSettings identifiers) : identifiers_(std::move(identifiers)) {}

    // Read at the moment of reporting, so it has to be set before either leaderboard handler is
    // called.
    std::int32_t playerScore = 0;

    void AddScoreToLeaderboard();
    void ShowLeaderboard();
    void ShowAchievements();

    void UnlockAchievement_Tutorial() { unlock(Map::tutorial); }
    void UnlockAchievement_Europe() { unlock(Map::europa); }
    // Handler and map names differ here: this unlocks the achievement stored for middleEarth.
    void UnlockAchievement_Rome() { unlock(Map::middleEarth); }
    void UnlockAchievement_USA() { unlock(Map::USA); }
    void UnlockAchievement_Russia() { unlock(Map::russia); }
    void UnlockAchievement_Africa() { unlock(Map::africa); }
    void UnlockAchievement_Mexico() { unlock(Map::mexico); }
    void UnlockAchievement_Asia() { unlock(Map::asia); }
    void UnlockAchievement_Australia() { unlock(Map::australia); }

private:
    void start() override;
    void unlock(Map map);

    ServiceSettings identifiers_;
    GamesPlatform& platform = engine().service<GamesPlatform>();
};

}  // namespace velarion

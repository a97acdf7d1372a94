#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.hpp"

namespace velarion {

/// What the game asks of a game-services platform: a signed-in player, a leaderboard and achievements.
class GamesPlatform : public Service {
public:
    virtual void initialise() = 0;
    virtual void enableDebugLog() = 0;
    virtual void activate() = 0;
    virtual bool activated() const = 0;

    /// `done` runs later, between frames.
    virtual void signIn(std::function<void(bool success)> done) = 0;
    virtual bool signedIn() const = 0;

    virtual void reportScore(std::int64_t score, const std::string& leaderboard) = 0;
    virtual void reportProgress(const std::string& achievement, double percent) = 0;

    virtual void showLeaderboard() = 0;
    virtual void showAchievements() = 0;
};

}  // namespace velarion

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "services/games_platform.hpp"
#include "services/local/event_queue.hpp"

namespace velarion {

/// Stands in for a game-services platform: one local player, whose best score and achievements are
/// kept in a file beside the save. The menu draws its two screens, which close when the menu is left.
class LocalGames : public GamesPlatform {
public:
    enum class Screen { none, leaderboard, achievements };

    explicit LocalGames(const std::filesystem::path& dataFolder) : file_(dataFolder / "game-services.json") {}

    void initialise() override {}
    void enableDebugLog() override {}
    void activate() override { activated_ = true; }
    bool activated() const override { return activated_; }

    /// Fails while the file cannot be opened, so that it is never written over unread.
    void signIn(std::function<void(bool)> done) override;
    bool signedIn() const override { return player_.has_value(); }

    void reportScore(std::int64_t score, const std::string& leaderboard) override;
    void reportProgress(const std::string& achievement, double percent) override;
    void showLeaderboard() override { screen_ = Screen::leaderboard; }
    void showAchievements() override { screen_ = Screen::achievements; }

    Screen screen() const { return screen_; }
    void closeScreen() { screen_ = Screen::none; }
    std::int64_t bestScore(const std::string& leaderboard) const;
    bool unlocked(const std::string& achievement) const;

    void beginFrame() override;

private:
    struct Player {
        std::map<std::string, std::int64_t> scores;
        std::set<std::string> achievements;
    };

    Player read() const;
    void write() const;

    std::filesystem::path file_;
    EventQueue events_;
    bool activated_ = false;
    std::optional<Player> player_;
    Screen screen_ = Screen::none;
};

}  // namespace velarion

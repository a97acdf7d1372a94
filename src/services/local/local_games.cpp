/*
 * Keeps one player's best scores and achievements in a small JSON file. The player is read at the
 * first sign-in that succeeds and then held in memory; until then reports are ignored and queries
 * give 0 or false. Each new best or new achievement rewrites the file.
 */
#include "services/local/local_games.hpp"

#include <nlohmann/json.hpp>

#include "save/durable_file.hpp"
#include "save/maps.hpp"

namespace velarion {
namespace {

using Json = nlohmann::json;

// The parser stores numbers from 0 up as unsigned and negative ones as signed, so both forms are
// handled.
std::int64_t wholeNumber(const Json& value) {
    // Asking for the stored type itself refuses a real number, which might not fit.
    return value.is_number_unsigned() ? value.get<std::int64_t>() : value.get_ref<const std::int64_t&>();
}

}  // namespace

void LocalGames::signIn(std::function<void(bool)> done) {
    events_.post([this, done = std::move(done)] {
        try {
            // A read that throws leaves the player unset, so the next sign-in tries again; `done`
            // is called either way.
            if (!player_) player_ = read();
        } catch (const std::system_error& failure) {
            log::warning("{}", failure.what());
        }
        done(signedIn());
    });
}

void LocalGames::reportScore(std::int64_t score, const std::string& leaderboard) {
    // A board with no entry counts as 0, so only scores above 0 get in.
    if (!player_ || score <= bestScore(leaderboard)) return;
    player_->scores[leaderboard] = score;
    write();
}

void LocalGames::reportProgress(const std::string& achievement, double percent) {
    if (player_ && percent >= 100 && player_->achievements.insert(achievement).second) write();
}

std::int64_t LocalGames::bestScore(const std::string& leaderboard) const {
    return player_ && player_->scores.contains(leaderboard) ? player_->scores.at(leaderboard) : 0;
}

bool LocalGames::unlocked(const std::string& achievement) const {
    return player_ && player_->achievements.contains(achievement);
}

void LocalGames::beginFrame() {
    if (engine().scene().name() != menuSceneName) closeScreen();
    events_.deliver();
}

LocalGames::Player LocalGames::read() const {
    const auto text = readSmallFile(file_);
    if (!text) return {};
    try {
        const Json json = Json::parse(*text);
        Player player;
        for (const auto& [leaderboard, score] : json.at("scores").get_ref<const Json::object_t&>()) {
            player.scores[leaderboard] = wholeNumber(score);
        }
        json.at("achievements").get_to(player.achievements);
        return player;
    } catch (const Json::exception&) {
        // Damaged or wrongly shaped JSON gives a fresh player instead of failing the sign-in.
        setAside(file_);
        return {};
    }
}

void LocalGames::write() const {
    const Json json{{"scores", player_->scores}, {"achievements", player_->achievements}};
    try {
        // On failure the player in memory keeps the change, and the next write that works stores
        // it.
        replaceFile(file_, json.dump(2) + '\n');
    } catch (const std::system_error& failure) {
        log::warning("{}", failure.what());
    }
}

}  // namespace velarion

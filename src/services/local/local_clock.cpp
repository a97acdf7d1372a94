/*
 * Answers a time request at once: the reply is finished when made and holds the computer's local
 * time as JSON.
 */
#include "services/local/local_clock.hpp"

#include <fmt/chrono.h>

#include <ctime>

namespace velarion {
namespace {

class ReadyReply : public WebRequest {
public:
    explicit ReadyReply(std::string body) : body_(std::move(body)) {}

    bool done() const override { return true; }
    std::optional<std::string> body() const override { return body_; }

private:
    std::string body_;
};

}  // namespace

std::unique_ptr<WebRequest> LocalClock::ask() {
    const std::tm now = fmt::localtime(std::time(nullptr));
    // The doubled braces come out as single ones.
    return std::make_unique<ReadyReply>(fmt::format(R"({{"datetime":"{:%Y-%m-%dT%H:%M:%S}"}})", now));
}

}  // namespace velarion

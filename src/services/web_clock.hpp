// Where today's date comes from, so that changing the computer's clock wins no daily rewards.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace velarion {

/// Replies with a JSON object whose "datetime" begins with the date, as in 2021-03-07.
class WebClock : public Service {
public:
    /// Null when no request can be made.
    virtual std::unique_ptr<WebRequest> ask() = 0;
};

/// A world-clock service on the network.
class RemoteClock : public WebClock {
public:
    explicit RemoteClock(std::string baseAddress) : base_(std::move(baseAddress)) {
        if (base_.ends_with('/')) base_.pop_back();
    }

    std::unique_ptr<WebRequest> ask() override { return engine().host().get(base_ + "/api/ip"); }

private:
    std::string base_;
};

}  // namespace velarion

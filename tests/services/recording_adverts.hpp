/*
 * An advert service that shows nothing: it writes each command into a list of strings and keeps
 * the event callbacks, so that a test can play the advert network's part through send.
 * rewardedLoaded answers from a flag the test sets and leaves no entry.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <vector>

#include "services/advert_service.hpp"

namespace velarion {

class RecordingAdverts : public AdvertService {
public:
    void setConsent(bool consents) override { calls.push_back(fmt::format("consent {}", consents)); }
    void setUnderAge(bool child) override { calls.push_back(fmt::format("child {}", child)); }
    void initialise() override { calls.emplace_back("initialise"); }
    // The callback is dropped, so a test can see that one was registered but cannot call it.
    void setInitialisationCallback(InitialisationCallback /*callback*/) override {
        calls.emplace_back("on initialised");
    }
    void setEventCallback(AdvertKind kind, EventCallback callback) override {
        // The order must match the values of AdvertKind; a value past the third makes at throw.
        constexpr std::array names{"on banner", "on full screen", "on rewarded"};
        calls.emplace_back(names.at(static_cast<std::size_t>(kind)));
        callbacks_[kind] = std::move(callback);
    }
    void showBanner(int alignmentFlags) override {
        calls.push_back(fmt::format("banner {}", alignmentFlags));
    }
    void dismissBanner() override { calls.emplace_back("dismiss banner"); }
    bool rewardedLoaded() const override { return loaded; }
    void showRewarded() override { calls.emplace_back("rewarded"); }

    // Throws if no callback was registered for the kind. The message is "no fill" whatever the
    // code.
    void send(AdvertKind kind, int code) const { callbacks_.at(kind)(AdvertEvent{code}, "no fill"); }
    // Empties the list as well, so the next call returns only what came after this one.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    bool loaded = false;
    std::vector<std::string> calls;

private:
    std::map<AdvertKind, EventCallback> callbacks_;
};

}  // namespace velarion

/*
 * Passes the engine's requests on to the platform code: sounds go to a speaker it owns, downloads
 * to httpGet() and pages to launchBrowser(). It keeps no other state.
 */
#pragma once

#include "platform/browser.hpp"
#include "platform/http.hpp"
#include "platform/speaker.hpp"

namespace velarion {

/// The player's computer: speaker, network and browser.
class DesktopHost : public Host {
public:
    explicit DesktopHost(const std::filesystem::path& assetFolder) : speaker_(assetFolder / "sounds") {}

    void startSound(Voice voice, const std::string& clip, float volume, bool loop) override {
        speaker_.start(voice, clip, volume, loop);
    }
    void setSoundVolume(Voice voice, float volume) override { speaker_.setVolume(voice, volume); }
    void stopSound(Voice voice) override { speaker_.stop(voice); }

    // The caller owns the request and polls it; destroying it early abandons the transfer.
    std::unique_ptr<WebRequest> get(const std::string& address) override { return httpGet(address); }
    void showInBrowser(const std::string& address) override { launchBrowser(address); }

private:
    Speaker speaker_;
};

}  // namespace velarion

// What the game asks of the machine it runs on.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace velarion {

/// One HTTP GET under way off the main thread. Destroying it abandons the request without waiting.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    virtual bool done() const = 0;
    /// Once done: the reply's body, or nothing after a network failure or an error status.
    virtual std::optional<std::string> body() const = 0;
};

/// As it stands this is a machine with no speaker, network or browser; real ones override.
class Host {
public:
    /// Names the audio source that a sound belongs to; each plays one sound at a time.
    using Voice = int;

    virtual ~Host() = default;

    /// `clip` names a sound asset, without folder or extension.
    virtual void startSound(Voice /*voice*/, const std::string& /*clip*/, float /*volume*/, bool /*loop*/) {}
    virtual void setSoundVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void stopSound(Voice /*voice*/) {}

    /// Null when no request can be made.
    virtual std::unique_ptr<WebRequest> get(const std::string& /*address*/) { return nullptr; }

    /// Shows an http or https address in the player's browser.
    virtual void showInBrowser(const std::string& /*address*/) {}
};

/// Opens a web page outside the game. An empty address, or one that is not http or https, opens nothing.
void openWebPage(const std::string& address);

}  // namespace velarion

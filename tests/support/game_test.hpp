// The whole game without a window, on a data folder of its own, played by real input events.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "bot/hand.hpp"
#include "bot/temporary_folder.hpp"
#include "save/save_file.hpp"

namespace velarion {

class RecordingHost : public Host {
public:
    void startSound(Voice /*voice*/, const std::string& clip, float /*volume*/, bool /*loop*/) override {
        sounds.push_back(clip);
    }
    void showInBrowser(const std::string& address) override { pages.push_back(address); }
    std::unique_ptr<WebRequest> get(const std::string& address) override {
        return web ? web(address) : nullptr;
    }

    std::vector<std::string> sounds;
    std::vector<std::string> pages;
    std::function<std::unique_ptr<WebRequest>(const std::string&)> web;
};

/// Fails any test that logs an error it has not claimed with `takeErrors`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Opens one of the game's scenes. `setup` may be changed before the first call.
    void open(const std::string& sceneName);
    /// Opens a scene made on the spot.
    void open(const std::string& sceneName, Engine::SceneBuilder builder);
    Scene& scene() const { return game.scene(); }

    void step(int frames = 1);
    /// Steps until the condition holds; false if it still does not after `limit` frames.
    bool stepUntil(const std::function<bool()>& condition, int limit);

    // Each event takes one frame.
    void pointer(PointerEvent::Kind kind, Vec2 pixel) { hand.send(PointerEvent{kind, pixel}); }
    void tap(Vec2 pixel) { hand.tap(pixel); }
    /// Taps the button that calls `handler`; throws if none can be reached.
    void click(std::string_view handler);
    void press(Key key) { hand.send(key); }
    void type(const std::string& text) { hand.send(TextEvent{text}); }

    bool canClick(std::string_view handler) const;
    std::vector<std::string> texts() const;

    /// Replaces the save file, as an earlier day's play would have left it.
    void store(const Data& data) const;
    /// What the file on disk holds.
    Data stored() const;

    /// The number of errors logged since the last call.
    int takeErrors();

    TemporaryFolder dataFolder;
    GameSetup setup;
    RecordingHost host;
    Engine game{host, 1};
    Hand hand{game};

private:
    bool installed_ = false;
    int errorsSeen_;
};

}  // namespace velarion

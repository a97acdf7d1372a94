#pragma once

#include "engine/inspect.hpp"
#include "engine/text_field.hpp"
#include "save/working_copy.hpp"
#include "support/game_test.hpp"

namespace velarion {

/// The real menu scene, played by pointer.
class MenuTest : public GameTest {
protected:
    /// As a returning player with that record, who is asked no questions.
    void openMenu(Data data = {}) {
        data.niePrvahra = true;
        store(data);
        open(menuSceneName);
        step();
    }

    /// Presses each button in turn, and lets the camera come to rest after it.
    void go(std::initializer_list<std::string_view> handlers) {
        for (const std::string_view handler : handlers) {
            click(handler);
            while (scene().camera.blending()) step();
        }
    }

    void fillIn(const std::string& text) {
        tap(reachable<TextField>(scene()).at(0).pixel);
        type(text);
    }

    std::string liveShot() const { return scene().camera.live()->object().tag(); }
    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }

    template <class T>
    T& control() const {
        return menuWorkingCopy().object().get<T>();
    }

    void leaveMenu() {
        open("elsewhere", [](Scene&) {});
    }

    /// Puts a service in place of the game's own, for the scenes opened from now on.
    template <class T, class... Args>
    T& replaceService(Args&&... args) {
        leaveMenu();
        return game.install<T>(std::forward<Args>(args)...);
    }
};

}  // namespace velarion

// The sound switch and the menu's music. The saved flag `volume` is true while sound is off.
#pragma once

#include "engine/image.hpp"

namespace velarion {

/// "Sound": mutes the audio source of its object while sound is off.
class zvuk : public Component {
public:
    /// Follows the switch every frame, not only at the start.
    bool Onupdate = false;

private:
    void start() override { apply(); }
    void update() override {
        if (Onupdate) apply();
    }
    void apply() const;
};

/// "Menu sound icon": the switch itself.
class menu_zvuk_ikona : public Component {
public:
    Ref<Object> btn_vol;
    Sprite volume_on;
    Sprite volume_off;

    void volume_on_off();

private:
    void start() override { showIcon(); }
    void showIcon() const;
};

/// Plays the audio source of its object once, after a pause.
class playMusicAfetr : public Component {
public:
    /// "Duration" of the pause, in seconds.
    float casTrvanie = 3;

private:
    void update() override;

    /// "Time" so far, and "already started once".
    float cas = 0;
    bool UzRAZspustene = false;
};

}  // namespace velarion

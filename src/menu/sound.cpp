/*
 * Applies the saved sound flag to audio sources, flips it from the icon's button, and starts music
 * after a pause.
 */
#include "menu/sound.hpp"

#include "engine/audio_source.hpp"
#include "save/save_file.hpp"
#include "save/working_copy.hpp"

namespace velarion {

void zvuk::apply() const {
    object().get<AudioSource>().setMuted(savedData().volume);
}

void menu_zvuk_ikona::volume_on_off() {
    auto& data = menuWorkingCopy();
    // Flips the saved value, not the one in the working copy.
    data.volume = !savedData().volume;
    data.Save();
    showIcon();
}

void menu_zvuk_ikona::showIcon() const {
    btn_vol->get<Image>().sprite = savedData().volume ? volume_off : volume_on;
}

void playMusicAfetr::update() {
    if (cas < casTrvanie) {
        cas += deltaTime();
    } else if (!std::exchange(UzRAZspustene, true)) {
        object().get<AudioSource>().play();
    }
}

}  // namespace velarion

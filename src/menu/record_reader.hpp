// What the menu's components have in common.
#pragma once

#include "engine/audio_source.hpp"
#include "save/save_file.hpp"

namespace velarion {

/// Works from the save record as it stood at the last `Load`.
class RecordReader : public Component {
public:
    void Load() { record = savedData(); }

protected:
    /// Through the audio source of its own object, unless sound is off.
    void click() {
        Load();
        if (!record.volume) object().get<AudioSource>().play();
    }

    Data record;
};

}  // namespace velarion

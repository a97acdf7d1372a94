#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/host.hpp"

namespace velarion {

/// Plays one sound at a time, until it ends or the source is destroyed.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string firstClip = {});
    ~AudioSource() override;

    /// A sound asset, named without folder or extension.
    std::string clip;
    bool loop = false;

    /// From the beginning.
    void play();

    float volume() const { return volume_; }
    /// Kept within 0 to 1.
    void setVolume(float volume);

    bool muted() const { return muted_; }
    /// A muted source plays on, unheard.
    void setMuted(bool muted);

private:
    float heardVolume() const { return muted_ ? 0 : volume_; }

    Host& host_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace velarion

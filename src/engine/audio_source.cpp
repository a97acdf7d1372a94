/*
 * Plays a component's clip through the host, which knows the sound by the component's id;
 * destruction stops it. An empty clip starts nothing.
 */
#include "engine/audio_source.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace velarion {

AudioSource::AudioSource(std::string firstClip) : clip(std::move(firstClip)), host_(engine().host()) {}

AudioSource::~AudioSource() {
    host_.stopSound(id());
}

void AudioSource::play() {
    if (!clip.empty()) host_.startSound(id(), clip, heardVolume(), loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    host_.setSoundVolume(id(), heardVolume());
}

void AudioSource::setMuted(bool muted) {
    // The host hears of a change, not of a repeated setting.
    if (std::exchange(muted_, muted) != muted) host_.setSoundVolume(id(), heardVolume());
}

}  // namespace velarion

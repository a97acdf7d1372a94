/*
 * Plays each voice's clip on a channel of SDL_mixer. The first start() opens the device and keeps
 * the outcome, so a failure is logged once and not retried. An index in voices_ is the mixer's
 * channel number, which is how setVolume() and stop() find a voice. Clips are loaded on first use
 * and kept until the speaker ends.
 */
#include "platform/speaker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"

namespace velarion {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int samplesPerBuffer = 1024;

bool openDevice() {
    if (Mix_OpenAudioDevice(samplesPerSecond, AUDIO_S16SYS, 1, samplesPerBuffer, nullptr, 0) == 0)
        return true;
    log::info("Playing without sound: {}", SDL_GetError());
    return false;
}

}  // namespace

Speaker::~Speaker() {
    // Chunks have to be freed while the mixer is still open.
    clips_.clear();
    if (hasDevice_ == true) Mix_CloseAudio();
}

void Speaker::start(Host::Voice voice, const std::string& clip, float volume, bool loop) {
    if (!hasDevice_.has_value()) hasDevice_ = openDevice();
    if (hasDevice_ == false) return;
    // Clearing the old entry first keeps a voice from standing in voices_ twice.
    stop(voice);
    Mix_Chunk* sound = load(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    // Entered before setVolume(), which finds the channel through this entry.
    voices_.at(channel) = voice;
    setVolume(voice, volume);
    Mix_PlayChannel(channel, sound, loop ? -1 : 0);
}

void Speaker::setVolume(Host::Voice voice, float volume) {
    // A volume of 0.5 becomes 64, as the mixer's full volume is 128.
    if (const auto channel = channelOf(voice))
        Mix_Volume(*channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Speaker::stop(Host::Voice voice) {
    if (const auto channel = channelOf(voice)) {
        Mix_HaltChannel(*channel);
        voices_.at(*channel).reset();
    }
}

std::optional<int> Speaker::channelOf(Host::Voice voice) const {
    const auto* found = std::ranges::find(voices_, std::optional(voice));
    if (found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
}

Mix_Chunk* Speaker::load(const std::string& clip) {
    // A failed load leaves the entry empty, so the next call tries again.
    auto& sound = clips_[clip];
    if (!sound) {
        const std::filesystem::path file = folder_ / (clip + ".wav");
        sound.reset(Mix_LoadWAV(file.c_str()));
        if (!sound) sdl::fail("read " + file.string());
    }
    return sound.get();
}

}  // namespace velarion

#pragma once

#include <SDL2/SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/host.hpp"
#include "platform/sdl.hpp"

namespace velarion {

/// Plays the sound assets, one to a voice. Without an audio device it stays silent.
class Speaker {
public:
    explicit Speaker(std::filesystem::path soundFolder) : folder_(std::move(soundFolder)) {}
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Throws when the clip cannot be read.
    void start(Host::Voice voice, const std::string& clip, float volume, bool loop);
    void setVolume(Host::Voice voice, float volume);
    void stop(Host::Voice voice);

private:
    std::optional<int> channelOf(Host::Voice voice) const;
    Mix_Chunk* load(const std::string& clip);

    std::filesystem::path folder_;
    /// Unknown until the first sound, which is when the device is opened.
    std::optional<bool> hasDevice_;
    std::map<std::string, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
    /// The voice that each of the mixer's channels played for last.
    std::array<std::optional<Host::Voice>, MIX_CHANNELS> voices_{};
};

}  // namespace velarion

#pragma once

#include <cstdint>

namespace velarion {

/// Game time: sixty fixed steps a second, stretched by a time scale that outlives scenes.
class Clock {
public:
    static constexpr int stepsPerSecond = 60;

    /// A change shows in `deltaTime` from the next frame on.
    float timeScale = 1;

    /// The scaled length of this frame, in seconds.
    float deltaTime() const { return deltaTime_; }
    static constexpr float unscaledDeltaTime() { return 1.0f / stepsPerSecond; }

    /// Scaled seconds.
    double sinceStart() const { return sinceStart_; }
    float sinceSceneLoad() const { return static_cast<float>(sinceStart_ - sceneLoadedAt_); }

    std::int64_t frame() const { return frame_; }

    void beginFrame() {
        ++frame_;
        deltaTime_ = unscaledDeltaTime() * timeScale;
        sinceStart_ += deltaTime_;
    }
    void markSceneLoad() { sceneLoadedAt_ = sinceStart_; }

private:
    std::int64_t frame_ = 0;
    float deltaTime_ = 0;
    double sinceStart_ = 0;
    double sceneLoadedAt_ = 0;
};

}  // namespace velarion

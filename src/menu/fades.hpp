// Fades of about a second. They stop at their last step within 0 to 1 rather than snap to the end.
#pragma once

#include <functional>

#include "engine/image.hpp"
#include "engine/label.hpp"

namespace velarion {

/// Calls `step` once a frame with an alpha that runs from 1 down, or from 0 up, by the frame time.
Routine alphaRamp(bool fadeAway, std::function<void(float alpha)> step);

/// What both fades share: when they run, and how `img` fades out and is switched off.
class ImageFade : public Component {
public:
    Ref<Image> img;
    /// True fades out.
    bool in_out = false;
    /// Waits for a button instead of fading at the start.
    bool NOonstart = false;

    void OnButtonClick();

protected:
    Routine FadeImage(bool fadeAway);

private:
    void start() override;
    virtual void fadeInStep(float alpha) = 0;
};

/// Fades in two images and two texts together.
class fade : public ImageFade {
public:
    Ref<Label> txt;
    Ref<Image> img2;
    Ref<Label> txt2;

    /// Fades out if `ta_co` is true, and in if not, switching nothing on.
    void image_fade(bool ta_co) { startRoutine(FadeImage(ta_co)); }

private:
    void fadeInStep(float alpha) override;
};

/// Fades in one image while the music dies away.
class fade_in_out : public ImageFade {
public:
    /// "Background sound".
    static constexpr std::string_view musicTag = "zvukVpozadi";

private:
    void fadeInStep(float alpha) override;
};

}  // namespace velarion

/*
 * Runs fades as routines: alphaRamp supplies the alpha frame by frame, and FadeImage picks the
 * shared fade-out or the derived class's fade-in step.
 */
#include "menu/fades.hpp"

#include "engine/audio_source.hpp"
#include "engine/engine.hpp"

namespace velarion {

Routine alphaRamp(bool fadeAway, std::function<void(float)> step) {
    for (float alpha = fadeAway ? 1 : 0; alpha >= 0 && alpha <= 1;
         alpha += fadeAway ? -deltaTime() : deltaTime()) {
        step(alpha);
        co_await nextFrame();
    }
}

void ImageFade::start() {
    if (!NOonstart) startRoutine(FadeImage(in_out));
}

void ImageFade::OnButtonClick() {
    // An earlier fade-out may have left the image switched off.
    img->object().setActive(true);
    startRoutine(FadeImage(in_out));
}

Routine ImageFade::FadeImage(bool fadeAway) {
    if (!fadeAway) return alphaRamp(false, [this](float alpha) { fadeInStep(alpha); });
    return alphaRamp(true, [this](float alpha) {
        img->colour = white.withAlpha(alpha);
        // The ramp can end just short of 0, so the image goes off at a threshold it is sure to
        // cross at ordinary frame times.
        if (alpha <= 0.15f) img->object().setActive(false);
    });
}

void fade::fadeInStep(float alpha) {
    img->colour = white.withAlpha(alpha);
    txt->colour.a = alpha;
    img2->colour = white.withAlpha(alpha);
    txt2->colour.a = alpha;
}

void fade_in_out::fadeInStep(float alpha) {
    auto& music = scene().tagged(musicTag).get<AudioSource>();
    // Lowered per frame, not per second: 60 frames take off 0.6.
    music.setVolume(music.volume() - 0.01f);
    img->colour = white.withAlpha(alpha);
}

}  // namespace velarion

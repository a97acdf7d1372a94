/*
 * Moves the alpha of a label or an image in steps of 0.05. A step is due when the countdown
 * aktualny_cas has run out, and it refills the countdown from cas; frames in between take 0.1 off,
 * so a cas of 1 gives about ten frames of waiting. FadeBack, set by appear and disappear, decides
 * which way update goes.
 */
#include "play/stepped_fade.hpp"

#include "engine/image.hpp"
#include "engine/label.hpp"
#include "engine/object.hpp"

namespace velarion {
namespace {

constexpr float alphaStep = 0.05f;
constexpr float waitStep = 0.1f;

}  // namespace

void fadeovertime::appear() {
    FadeBack = false;
    rewind();
    object().setActive(true);
}

void fadeovertime::disappear() {
    FadeBack = true;
    aktualny_cas = cas;
}

void fadeovertime::fadeBack() {
    for (Graphic* graphic : graphics()) {
        if (!graphic) continue;
        float& alpha = graphic->colour.a;
        if (alpha >= 0 && aktualny_cas <= 0) {
            alpha -= alphaStep;
            aktualny_cas = cas;
        } else if (alpha > 0) {
            aktualny_cas -= waitStep;
        } else {
            // Reached when alpha is 0 or less and no step is due; the step before may have taken
            // alpha slightly below 0.
            object().setActive(false);
        }
    }
}

void fadeovertime::update() {
    if (FadeBack) {
        fadeBack();
        return;
    }
    for (Graphic* graphic : graphics()) {
        if (!graphic) continue;
        if (graphic->colour.a < hodnota_a && aktualny_cas <= 0) {
            graphic->colour.a += alphaStep;
            aktualny_cas = cas;
        } else {
            aktualny_cas -= waitStep;
        }
    }
}

void fadeovertime::rewind() {
    aktualny_cas = cas;
    for (Graphic* graphic : graphics()) {
        if (graphic) graphic->colour.a = 0;
    }
}

std::array<Graphic*, 2> fadeovertime::graphics() const {
    return {text ? &object().get<Label>() : nullptr, image ? &object().get<Image>() : nullptr};
}

}  // namespace velarion

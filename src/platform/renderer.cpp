/*
 * Takes a frame's commands in order and hands shapes and stamps to the compositor. Text is laid
 * out first; its runs become tinted stamps from the letter cache, and its inline pictures go the
 * way of other art. The caches are trimmed before the first command, because stamps point into
 * them until the frame is finished.
 */
#include "platform/renderer.hpp"

#include <cmath>

namespace velarion {
namespace {

constexpr std::size_t smallestBudget = 4 << 20;
constexpr float largestLetters = 1000;
constexpr float stretchWhileMoving = 1.15f;

}  // namespace

Renderer::Renderer(const std::filesystem::path& assetFolder)
    : fonts_(assetFolder / "fonts"), art_(assetFolder / "art") {}

void Renderer::draw(const DrawList& list, Point size) {
    cameraMoving_ = list.cameraMoving;
    compositor_.begin(size, list.background);
    // The budget grows with the canvas, as larger frames need larger pictures.
    const std::size_t budget = std::max(smallestBudget, picture().bytes());
    art_.beginFrame(2 * budget);
    letters_.trim(budget);

    for (const draw::Command& command : list.commands)
        std::visit([this](const auto& what) { add(what); }, command);
    compositor_.finish();
}

Renderer::Counters Renderer::counters() const {
    return {art_.cache().rasterised(), letters_.rasterised(), backdrop_.rasterised(),
            art_.cache().bytes() + letters_.bytes() + backdrop_.picture().bytes()};
}

void Renderer::add(const draw::Backdrop& backdrop) {
    compositor_.add(backdrop_.stamp(backdrop, picture().size(), cameraMoving_));
}

void Renderer::add(const draw::Art& art) {
    if (const auto stamp = art_.stamp(art)) compositor_.add(*stamp);
}

void Renderer::add(const draw::Text& text) {
    const TextLayout layout = layOut(text, fonts_);
    for (const TextRun& run : layout.runs) {
        if (run.span->sprite.empty()) {
            addLetters(run, run.span->colour.value_or(text.colour).withAlpha(text.colour.a));
        } else {
            // Centred on the middle of the capitals, half their height above the baseline.
            const Vec2 centre = run.origin + Vec2(run.width, -Fonts::capHeight * run.size) * 0.5f;
            add(draw::Art{run.span->sprite, Bounds::around(centre, Vec2(run.size)), 0,
                          white.withAlpha(text.colour.a)});
        }
    }
    if (text.caret) add(draw::Box{layout.caret, 0, text.colour});
}

void Renderer::addLetters(const TextRun& run, Colour colour) {
    // Written as a negation so that a size that is not a number is refused too.
    if (!(run.size >= 1 && run.size <= largestLetters)) return;
    const int steps = static_cast<int>(std::lround(run.size * Fonts::stepsPerPixel));
    // The cache compares only name and size, so the name has to tell faces apart. Colour is left
    // out: it is applied as a tint, and all colours share one picture.
    const std::string name = fmt::format("{} {}", static_cast<int>(run.face), run.text);
    // A tolerance of 1 accepts only the exact size, so text at rest is sharp; while the camera
    // moves, similar sizes are reused.
    Stamp stamp = letters_.stamp(name, steps, cameraMoving_ ? stretchWhileMoving : 1,
                                 [&] { return fonts_.rasterise(run.face, run.text, steps); });

    // The size that the cached picture was really made at: for 110 steps served by a picture of
    // 100, the scale is 1.1 and this gives back 100 steps. The ascent has to match that picture
    // and is scaled along with it, which keeps the baseline at `run.origin`.
    const float madeAt = static_cast<float>(steps) / Fonts::stepsPerPixel / stamp.scale;
    const Vec2 corner(0, -fonts_.ascent(run.face, madeAt));
    stamp.centre = run.origin + (corner + Vec2(stamp.picture->size()) * 0.5f) * stamp.scale;
    stamp.tint = colour;
    compositor_.add(stamp);
}

}  // namespace velarion

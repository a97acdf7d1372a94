/*
 * Repaints just those tiles whose figures differ from the last frame's. A frame is `begin`, then
 * `add` for its figures, then `finish`: `begin` starts all tile fingerprints from the background,
 * `add` folds a figure into the tiles it touches, and `finish` compares them with those last
 * painted. Pictures behind stamps must stay alive until `finish` has painted them.
 */
#include "platform/render/compositor.hpp"

#include "platform/render/bands.hpp"
#include "platform/render/shapes.hpp"

namespace velarion {
namespace {

constexpr int tileSize = bandHeight;

Fingerprint fingerprint(const Stamp& stamp) {
    // A picture is known by address and version, not by its pixels, so one changed in place needs
    // a new version to be painted again.
    const auto address = std::uint64_t{reinterpret_cast<std::uintptr_t>(stamp.picture)};
    return Fingerprint().add(address, stamp.version, stamp.centre, stamp.scale, stamp.degrees, stamp.tint);
}

Fingerprint fingerprint(const draw::Box& box) {
    return Fingerprint().add(box.area, box.radius, box.colour, box.blur);
}

Fingerprint fingerprint(const draw::Pie& pie) {
    return Fingerprint().add(pie.centre, pie.radius, pie.fraction, pie.colour);
}

Fingerprint fingerprint(const draw::Stroke& stroke) {
    Fingerprint print =
        Fingerprint().add(stroke.startWidth, stroke.endWidth, stroke.startColour, stroke.endColour);
    for (const Vec2 point : stroke.points) print.add(point);
    return print;
}

}  // namespace

void Compositor::begin(Point size, Colour background) {
    if (size != canvas_.size()) {
        canvas_ = Picture(size);
        // Rounded up: a canvas 100 wide has four columns, the last 4 pixels wide.
        tileCount_ = (size + tileSize - 1) / tileSize;
        // Blank fingerprints differ from those that `begin` starts, so a resized canvas is painted
        // in full.
        paintedTiles_.assign(static_cast<std::size_t>(tileCount_.x) * tileCount_.y, {});
    }
    background_ = toPixel(background.withAlpha(1));
    tiles_.assign(paintedTiles_.size(), Fingerprint().add(background));
    figures_.clear();
}

void Compositor::add(Figure figure) {
    const Rect pixels =
        canvas_.rect().touchedBy(std::visit([](const auto& shape) { return reach(shape); }, figure));
    if (pixels.empty()) return;

    const Fingerprint print = std::visit([](const auto& shape) { return fingerprint(shape); }, figure);
    for (int row = pixels.min.y / tileSize; row * tileSize < pixels.max.y; ++row) {
        for (int column = pixels.min.x / tileSize; column * tileSize < pixels.max.x; ++column) {
            tiles_[row * tileCount_.x + column].add(print);
        }
    }
    figures_.push_back({std::move(figure), pixels});
}

void Compositor::finish() {
    findChanges();
    paintParts(changed_, [this](const Rect& part) { repaint(part); });
    // What was just painted becomes the record for the next frame; the old list is overwritten by
    // `begin`.
    std::swap(tiles_, paintedTiles_);
}

void Compositor::findChanges() {
    changed_.clear();
    for (int index = 0; index < std::ssize(tiles_); ++index) {
        if (tiles_[index] == paintedTiles_[index]) continue;
        const Point corner = Point(index % tileCount_.x, index / tileCount_.x) * tileSize;
        const Rect tile = canvas_.rect().within({corner, corner + tileSize});
        // Joins a tile to its changed left neighbour: columns 2 and 3 become one part from x 64 to
        // 128. The next row has another bottom edge and starts afresh, so parts never overlap, as
        // `paintParts` requires.
        if (!changed_.empty() && changed_.back().max == Point(tile.min.x, tile.max.y)) {
            changed_.back().max = tile.max;
        } else {
            changed_.push_back(tile);
        }
    }
}

void Compositor::repaint(const Rect& part) {
    // Blending cannot be undone, so the part is rebuilt from the background up.
    canvas_.fill(part, background_);
    for (const Placed& placed : figures_) {
        const Rect clip = part.within(placed.pixels);
        if (!clip.empty()) std::visit([&](const auto& shape) { paint(shape, canvas_, clip); }, placed.figure);
    }
}

}  // namespace velarion

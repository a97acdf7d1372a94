/*
 * Keeps the scenery as one raster and hands it out as a stamp, so that most of the work is skipped
 * while the kept picture still fits the view. `stamp` asks `serves`, has `rasterise` make a new
 * picture if the answer is no, and lets `placed` map the picture onto the current view. They share
 * `shown_`, the view that the picture was made for, so it and `picture_` must change together.
 */
#include "platform/render/backdrop_picture.hpp"

#include "platform/render/bands.hpp"
#include "platform/render/polygon.hpp"
#include "platform/render/shapes.hpp"

namespace velarion {
namespace {

// A picture made at 100 pixels per unit still serves a moving camera at 125, but not at 135.
constexpr float mostStretch = 1.3f;
/// A picture made on the move is wider than the window by one such part of it on each side.
constexpr int marginDivisor = 10;

/// One layer of the scenery in pixels: rings to fill, or lines to stroke.
struct PlacedLayer {
    Colour colour;
    std::vector<std::vector<Vec2>> rings{};
    std::vector<draw::Stroke> strokes{};
};

PlacedLayer place(const Scenery::Layer& layer, const draw::Backdrop& view) {
    using enum Scenery::Layer::Style;
    PlacedLayer placed{layer.colour};
    const float width = layer.width * view.pixelsPerUnit;
    for (std::vector<Vec2> path : layer.paths) {
        // Scenery has y pointing up, pixels have it pointing down: with the origin at (400, 300)
        // and 50 pixels per unit, the point (2, 1) lands on (500, 250).
        for (Vec2& point : path) point = view.origin + Vec2(point.x, -point.y) * view.pixelsPerUnit;
        // A stroke is an open line, so the first point is repeated to close the ring.
        if (layer.style == outline && !path.empty()) path.push_back(path.front());
        if (layer.style == fill) {
            placed.rings.push_back(std::move(path));
        } else {
            placed.strokes.push_back({std::move(path), width, width, layer.colour, layer.colour});
        }
    }
    return placed;
}

/// For each column (axis 0) or row (axis 1) of the picture, how much of the layers is left there.
std::vector<Weight> fadeAlong(int axis, const draw::Backdrop& view, Point size) {
    const Scenery& scenery = *view.scenery;
    std::vector<Weight> shares(size[axis], whole);
    // Without a fade the shares stay whole; smoothstep needs two different edges.
    if (scenery.fadeWidth == 0) return shares;
    for (int i = 0; i < size[axis]; ++i) {
        const float at = ((centreOfPixel(i, i) - view.origin) * Vec2(1, -1) / view.pixelsPerUnit)[axis];
        // The distance to the nearer edge, negative outside. For an extent from -10 to 10 and a
        // fade of 2 wide, the place 9 is 1 inside and keeps half.
        const float inside = std::min(at - scenery.extent.min[axis], scenery.extent.max[axis] - at);
        shares[i] = weightOf(glm::smoothstep(0.0f, scenery.fadeWidth, inside));
    }
    return shares;
}

void fadeRow(std::span<Pixel> row, Weight rowShare, std::span<const Weight> columnShares, Pixel ground) {
    // The share is lowest towards the edges of the extent, so if both ends of the row are whole,
    // all between them is too.
    if (rowShare == whole && columnShares.front() == whole && columnShares.back() == whole) return;
    for (std::size_t x = 0; x < row.size(); ++x)
        row[x] = mix(ground, row[x], rowShare * columnShares[x] / whole);
}

}  // namespace

Stamp BackdropPicture::stamp(const draw::Backdrop& backdrop, Point window, bool cameraMoving) {
    if (!serves(backdrop, window, cameraMoving))
        rasterise(backdrop, window, cameraMoving ? window / marginDivisor : Point());
    return placed(backdrop);
}

Stamp BackdropPicture::placed(const draw::Backdrop& backdrop) const {
    const float scale = backdrop.pixelsPerUnit / shown_.pixelsPerUnit;
    // Half the size less the origin is the way from the scenery's origin to the picture's centre.
    // For a window 1000 wide with a margin of 100 and the origin at 500, that is 600 - 600 = 0, so
    // the centre falls on 500.
    const Vec2 centre = backdrop.origin + (Vec2(picture_.size()) * 0.5f - shown_.origin) * scale;
    return {.picture = &picture_, .version = rasterised_, .centre = centre, .scale = scale, .opaque = true};
}

bool BackdropPicture::serves(const draw::Backdrop& backdrop, Point window, bool cameraMoving) const {
    if (backdrop.scenery != shown_.scenery) return false;
    if (!cameraMoving) {
        // A resting camera needs an exact match, size included, so a picture with a margin is
        // replaced once the camera stops.
        return backdrop.origin == shown_.origin && backdrop.pixelsPerUnit == shown_.pixelsPerUnit &&
               picture_.size() == window;
    }
    const Stamp stretched = placed(backdrop);
    // The slack keeps rounding from failing a picture that just covers the window.
    const Bounds covered = Bounds::around(stretched.centre, Vec2(picture_.size()) * stretched.scale + 0.01f);
    return stretched.scale <= mostStretch && covered.contains({}) && covered.contains(window);
}

void BackdropPicture::rasterise(const draw::Backdrop& backdrop, Point window, Point margin) {
    // Goes out as the stamp's version: the picture's address stays the same, so this is what tells
    // the compositor of new pixels.
    ++rasterised_;
    shown_ = backdrop;
    shown_.origin += margin;
    if (const Point size = window + 2 * margin; size != picture_.size()) {
        picture_ = {};  // Gives the old pixels back before asking for new ones.
        picture_ = Picture(size);
    }

    std::vector<PlacedLayer> layers;
    for (const Scenery::Layer& layer : shown_.scenery->layers) layers.push_back(place(layer, shown_));
    std::vector<Rect> bands;
    for (int top = 0; top < picture_.size().y; top += bandHeight) {
        bands.push_back(picture_.rect().within({{0, top}, {picture_.size().x, top + bandHeight}}));
    }
    // Opaque, because the stamp is declared opaque and the fade blends towards this colour.
    const Pixel ground = toPixel(shown_.scenery->ground.withAlpha(1));
    const std::vector<Weight> columnShares = fadeAlong(0, shown_, picture_.size());
    const std::vector<Weight> rowShares = fadeAlong(1, shown_, picture_.size());
    paintParts(bands, [&](const Rect& band) {
        picture_.fill(band, ground);
        for (const PlacedLayer& layer : layers) {
            if (!layer.rings.empty()) fillPolygon(layer.rings, layer.colour, picture_, band);
            for (const draw::Stroke& stroke : layer.strokes) paint(stroke, picture_, band);
        }
        for (int y = band.min.y; y < band.max.y; ++y)
            fadeRow(picture_.run(band.min.x, band.max.x, y), rowShares[y], columnShares, ground);
    });
}

}  // namespace velarion

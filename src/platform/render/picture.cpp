/*
 * Carries pictures between SDL surfaces with straight alpha and the premultiplied pixels kept
 * here, and shrinks them. Loading multiplies the colours by alpha, and `toSurface`, which
 * `savePng` goes through, divides them out again.
 */
#include "platform/render/picture.hpp"

#include <SDL2/SDL_image.h>

#include <glm/vec4.hpp>
#include <glm/vector_relational.hpp>

namespace velarion {
namespace {

Pixel withStraightAlpha(Pixel pixel) {
    const Pixel alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xff) return pixel;
    // Red 64 at alpha 128 becomes 127. A channel must not exceed alpha, or the result would spill
    // into its neighbour.
    const auto channel = [=](int shift) { return (pixel >> shift & 0xff) * 255 / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Pixel average(const Picture& picture, const Rect& square) {
    const Rect present = square.within(picture.rect());
    glm::uvec4 sum{};
    for (int y = present.min.y; y < present.max.y; ++y) {
        for (int x = present.min.x; x < present.max.x; ++x) {
            sum += glm::uvec4(picture.at(x, y)) >> glm::uvec4(24, 16, 8, 0) & 0xffU;
        }
    }
    // Counts the whole square, so places beyond the picture's edge weigh in as transparent. Adding
    // half the count rounds to the nearest: a sum of 10 over 4 gives 3.
    const auto count = static_cast<unsigned>(square.size().x * square.size().y);
    const glm::uvec4 mean = (sum + count / 2) / count;
    return mean[0] << 24 | mean[1] << 16 | mean[2] << 8 | mean[3];
}

}  // namespace

Rect Rect::touchedBy(const Bounds& area) const {
    // Comparisons with NaN are false, so such an area ends here as an empty rectangle.
    if (empty() || !glm::all(glm::lessThan(area.min, area.max))) return {};
    // Clamped before the conversion, because a float too large for an int has no defined result.
    return {glm::floor(glm::clamp(area.min, Vec2(min), Vec2(max))),
            glm::ceil(glm::clamp(area.max, Vec2(min), Vec2(max)))};
}

Picture::Picture(const SDL_Surface& surface) : Picture(Point(surface.w, surface.h)) {
    if (pixels_.empty()) return;
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels_.data(), bytesPerRow()) != 0) {
        sdl::fail("convert a picture");
    }
    // The multiplication copies alpha into all four bytes, 0x80 into 0x80808080. The pixel is made
    // opaque first, so that alpha itself is not multiplied twice.
    for (Pixel& pixel : pixels_) pixel = tinted(pixel | 0xff000000, (pixel >> 24) * 0x01010101);
}

Picture Picture::reduced(int factor) const {
    Picture smaller((size_ + factor - 1) / factor);
    // Shares the excess between both sides: 10 pixels by a factor of 4 give 3, which span 12, so
    // the first square starts at -1.
    const Point overhang = (smaller.size_ * factor - size_) / 2;
    for (int y = 0; y < smaller.size_.y; ++y) {
        for (int x = 0; x < smaller.size_.x; ++x) {
            const Point corner = Point(x, y) * factor - overhang;
            smaller.at(x, y) = average(*this, {corner, corner + factor});
        }
    }
    return smaller;
}

sdl::Surface Picture::toSurface() const {
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) sdl::fail("convert a picture");
    // Written as one block, since rows of a 32-bit surface have no padding.
    std::ranges::transform(pixels_, static_cast<Pixel*>(surface->pixels), withStraightAlpha);
    return surface;
}

void Picture::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(toSurface().get(), file.c_str()) != 0) sdl::fail("write " + file.string());
}

}  // namespace velarion

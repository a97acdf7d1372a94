#include "platform/render/picture.hpp"

#include <SDL2/SDL_image.h>

#include <glm/vec4.hpp>
#include <glm/vector_relational.hpp>

#include "platform/sdl.hpp"

namespace velarion {
namespace {

using Surface = sdl::Owned<SDL_Surface, SDL_FreeSurface>;

Pixel average(const Picture& picture, const Rect& square) {
    const Rect present = square.within(picture.rect());
    glm::uvec4 sum{};
    for (int y = present.min.y; y < present.max.y; ++y) {
        for (int x = present.min.x; x < present.max.x; ++x) {
            sum += glm::uvec4(picture.at(x, y)) >> glm::uvec4(24, 16, 8, 0) & 0xffU;
        }
    }
    const auto count = static_cast<unsigned>(square.size().x * square.size().y);
    const glm::uvec4 mean = (sum + count / 2) / count;
    return mean[0] << 24 | mean[1] << 16 | mean[2] << 8 | mean[3];
}

}  // namespace

Rect Rect::touchedBy(const Bounds& area) const {
    if (empty() || !glm::all(glm::lessThan(area.min, area.max))) return {};
    return {glm::floor(glm::clamp(area.min, Vec2(min), Vec2(max))),
            glm::ceil(glm::clamp(area.max, Vec2(min), Vec2(max)))};
}

Picture Picture::adopt(SDL_Surface* surface) {
    const Surface source(surface);
    Picture picture({source->w, source->h});
    if (picture.rect().empty()) return picture;
    if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_ARGB8888, picture.pixels_.data(), picture.bytesPerRow()) != 0) {
        sdl::fail("convert a picture");
    }
    for (Pixel& pixel : picture.pixels_) pixel = tinted(pixel | 0xff000000, (pixel >> 24) * 0x01010101);
    return picture;
}

Picture Picture::reduced(int factor) const {
    Picture smaller((size_ + factor - 1) / factor);
    const Point overhang = (smaller.size_ * factor - size_) / 2;
    for (int y = 0; y < smaller.size_.y; ++y) {
        for (int x = 0; x < smaller.size_.x; ++x) {
            const Point corner = Point(x, y) * factor - overhang;
            smaller.at(x, y) = average(*this, {corner, corner + factor});
        }
    }
    return smaller;
}

void Picture::savePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface ||
        SDL_ConvertPixels(size_.x, size_.y, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), bytesPerRow(),
                          SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        sdl::fail("write " + file.string());
    }
}

}  // namespace velarion

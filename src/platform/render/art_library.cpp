#include "platform/render/art_library.hpp"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/sdl.hpp"

namespace velarion {
namespace {

constexpr float largestPicture = 2560;
/// Up to this size, art in motion is filtered from a picture twice as fine. Larger art is too dear for that.
constexpr float smallArt = 200;
constexpr float sizeTolerance = 1.2f;

/// The SVG rasteriser flattens curves coarsely, which shows on small shapes.
int oversampling(int size) {
    return size <= 64 ? 4 : size <= 200 ? 2 : 1;
}

}  // namespace

void ArtLibrary::beginFrame(std::size_t budgetBytes) {
    cache_.trim(budgetBytes);
    std::swap(seenBefore_, seenNow_);
    std::ranges::sort(seenBefore_);
    seenNow_.clear();
}

std::optional<Stamp> ArtLibrary::stamp(const draw::Art& art) {
    const Vec2 shown = art.area.size();
    if (!(shown.x >= 0.5f && shown.y >= 0.5f)) return std::nullopt;
    const float longer = std::max(shown.x, shown.y);
    const float degrees = std::abs(std::remainder(art.degrees, 360.0f)) < 0.01f ? 0 : art.degrees;
    const bool still = !moved(art) && degrees == 0;

    const bool fine = !still && longer <= smallArt;
    // The small bias keeps a size of exactly n and a half from rounding now up, now down.
    const float size = std::round(std::min(fine ? 2 * longer : longer, largestPicture) + 0.01f);
    const Vec2 shape = shown / longer;
    const std::string name = fmt::format("{} {}", art.name, std::lround((shape.x - shape.y) * 100));
    Stamp stamp = cache_.stamp(name, static_cast<int>(size), still ? 1 : sizeTolerance,
                               [&] { return rasterise(art.name, glm::max(glm::round(shape * size), 1.0f)); });

    if (fine || stamp.scale != 1 || longer > largestPicture) stamp.scale *= longer / size;
    stamp.centre = art.area.centre();
    stamp.degrees = degrees;
    stamp.tint = art.tint;
    return stamp;
}

Picture ArtLibrary::rasterise(std::string_view name, Point size) {
    const std::string& svg = source(name);
    const int factor = oversampling(std::max(size.x, size.y));
    const sdl::Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const sdl::Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x * factor, size.y * factor)
                                      : nullptr);
    if (!surface) sdl::fail(fmt::format("draw {}.svg", (folder_ / name).string()));

    // Rounding can add an empty row or column, which would push the art off centre.
    surface->w = std::min(surface->w, size.x * factor);
    surface->h = std::min(surface->h, size.y * factor);
    Picture picture(*surface);
    return factor == 1 ? std::move(picture) : picture.reduced(factor);
}

bool ArtLibrary::moved(const draw::Art& art) {
    const Fingerprint name = Fingerprint().add(art.name);
    const Fingerprint place = Fingerprint(name).add(art.area);
    seenNow_.insert(seenNow_.end(), {name, place});
    return std::ranges::binary_search(seenBefore_, name) && !std::ranges::binary_search(seenBefore_, place);
}

const std::string& ArtLibrary::source(std::string_view name) {
    if (const auto known = sources_.find(name); known != sources_.end()) return known->second;
    const std::filesystem::path path = folder_ / fmt::format("{}.svg", name);
    std::ifstream file(path);
    if (!file) throw std::runtime_error("missing asset " + path.string());
    return sources_.emplace(name, std::string(std::istreambuf_iterator<char>(file), {})).first->second;
}

}  // namespace velarion

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.hpp"
#include "platform/render/fingerprint.hpp"
#include "platform/render/picture_cache.hpp"

namespace velarion {

/// SVG art as stamps. Upright art that stands still is rasterised at exactly the size shown and copied
/// pixel for pixel; art that turns, drifts or swells is filtered from a finer picture.
class ArtLibrary {
public:
    explicit ArtLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void beginFrame(std::size_t budgetBytes);
    /// Nothing for art too small to see. Throws when the file is missing or is no SVG.
    std::optional<Stamp> stamp(const draw::Art& art);
    /// At exactly that size, bypassing the cache.
    Picture rasterise(std::string_view name, Point size);

    const PictureCache& cache() const { return cache_; }

private:
    bool moved(const draw::Art& art);
    const std::string& source(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> sources_;
    PictureCache cache_;
    /// The names drawn, and each name with its place.
    std::vector<Fingerprint> seenNow_;
    std::vector<Fingerprint> seenBefore_;
};

}  // namespace velarion

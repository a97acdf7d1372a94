#pragma once

#include <filesystem>

#include "engine/draw_list.hpp"
#include "platform/render/art_library.hpp"
#include "platform/render/backdrop_picture.hpp"
#include "platform/render/compositor.hpp"
#include "platform/render/text_layout.hpp"

namespace velarion {

/// Turns draw lists into pictures. It paints on the processor and only where something changed, so a
/// frame looks the same on every graphics driver, and in a test with no display at all.
class Renderer {
public:
    /// Pictures made since the start, and the memory of those kept.
    struct Counters {
        std::uint64_t artRasterised;
        std::uint64_t textRasterised;
        std::uint64_t backdropsRasterised;
        std::size_t cachedBytes;

        bool operator==(const Counters&) const = default;
    };

    /// Throws when a font is missing.
    explicit Renderer(const std::filesystem::path& assetFolder);

    /// Throws when a piece of art is missing.
    void draw(const DrawList& list, Point size);

    const Picture& picture() const { return compositor_.canvas(); }
    /// Where the picture differs from the one before, from top to bottom.
    std::span<const Rect> changed() const { return compositor_.changed(); }

    Counters counters() const;

private:
    void add(const draw::Backdrop& backdrop);
    void add(const draw::Art& art);
    void add(const draw::Text& text);
    void add(const auto& shape) { compositor_.add(shape); }
    void addLetters(const TextRun& run, Colour colour);

    Fonts fonts_;
    PictureCache letters_;
    ArtLibrary art_;
    BackdropPicture backdrop_;
    Compositor compositor_;
    bool cameraMoving_ = false;
};

}  // namespace velarion

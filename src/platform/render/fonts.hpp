#pragma once

#include <SDL2/SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "platform/render/picture.hpp"
#include "platform/sdl.hpp"

namespace velarion {

/// Quicksand in two weights, and DejaVu Sans for the letters it lacks.
class Fonts {
public:
    enum class Face { medium, bold, fallback, fallbackBold };

    /// Sizes are counted in these parts of a pixel.
    static constexpr int stepsPerPixel = 4;
    /// The height of capitals and digits, in ems.
    static constexpr float capHeight = 0.7f;

    /// Looks in `ownFolder`, then among the system's fonts. Throws when a font is in neither.
    explicit Fonts(const std::filesystem::path& ownFolder);

    Face faceFor(char32_t character, bool bold) const;

    /// In ems, so that lines break alike at every size.
    float width(Face face, const std::string& text);
    /// From the top of a rasterised text to its baseline, in whole pixels.
    int ascent(Face face, float pixels) const;
    /// White, and one line high.
    Picture rasterise(Face face, const std::string& text, int steps);

private:
    using Font = sdl::Owned<TTF_Font, TTF_CloseFont>;

    struct Typeface {
        /// Stays at one large size, for measuring.
        Font ruler;
        Font pen;
        int penSteps = 0;
        float ascent = 0;
        std::map<std::string, float> widths;
    };

    Typeface& typeface(Face face) { return faces_[static_cast<std::size_t>(face)]; }
    const Typeface& typeface(Face face) const { return faces_[static_cast<std::size_t>(face)]; }

    sdl::QuitAtEnd<TTF_Quit> library_;
    std::array<Typeface, 4> faces_;
};

}  // namespace velarion

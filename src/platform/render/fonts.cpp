/*
 * Finds the font files, chooses a face for a character, and measures and draws text through
 * SDL_ttf. Each face opens its file twice: the ruler keeps one large size and gives widths in ems,
 * while the pen is set to the size being drawn. Measuring and drawing both change state kept in
 * the face, so calls from several threads would need a lock.
 */
#include "platform/render/fonts.hpp"

#include <cmath>
#include <utility>

namespace velarion {
namespace {

namespace fs = std::filesystem;

/// One for each Fonts::Face.
constexpr std::array<std::pair<const char*, const char*>, 4> filesAndPackages{{
    {"Quicksand-Medium.ttf", "fonts-quicksand"},
    {"Quicksand-Bold.ttf", "fonts-quicksand"},
    {"DejaVuSans.ttf", "fonts-dejavu-core"},
    {"DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
}};

// At SDL_ttf's default resolution a point is a pixel, so a text 530 wide on the ruler measures
// 0.53 em.
constexpr int rulerPixels = 1000;
constexpr std::size_t mostWidthsKept = 2000;

fs::path findFont(const fs::path& ownFolder, const char* file, const char* package) {
    // The likeliest folders first: a whole font collection is slow to search.
    for (const fs::path& folder : std::initializer_list<fs::path>{
             ownFolder, "/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/dejavu",
             "/usr/local/share/fonts", "/usr/share/fonts"}) {
        // Makes a folder that does not exist count as empty instead of throwing.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(
                 folder, fs::directory_options::skip_permission_denied, absent)) {
            if (entry.path().filename() == file) return entry.path();
        }
    }
    throw std::runtime_error(
        fmt::format("missing font {}: install {}, or put it in {}", file, package, ownFolder.string()));
}

}  // namespace

Fonts::Fonts(const fs::path& ownFolder) {
    if (TTF_Init() != 0) sdl::fail("start the font library");
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const fs::path path = findFont(ownFolder, filesAndPackages[i].first, filesAndPackages[i].second);
        Typeface& face = faces_[i];
        face.ruler.reset(TTF_OpenFont(path.c_str(), rulerPixels));
        face.pen.reset(TTF_OpenFont(path.c_str(), rulerPixels));
        if (!face.ruler || !face.pen) sdl::fail("read " + path.string());
        TTF_SetFontHinting(face.ruler.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(face.pen.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        face.ascent = static_cast<float>(TTF_FontAscent(face.ruler.get())) / rulerPixels;
    }
}

Fonts::Face Fonts::faceFor(char32_t character, bool bold) const {
    const Face wanted = bold ? Face::bold : Face::medium;
    // Characters below 0x7f are taken to be in the wanted face without asking. The fallback is not
    // asked either whether it has the character.
    if (character < 0x7f || TTF_GlyphIsProvided32(typeface(wanted).ruler.get(), character)) return wanted;
    return bold ? Face::fallbackBold : Face::fallback;
}

float Fonts::width(Face face, const std::string& text) {
    auto& widths = typeface(face).widths;
    if (const auto known = widths.find(text); known != widths.end()) return known->second;
    // A full store is emptied at once and fills up again with the texts still in use.
    if (widths.size() >= mostWidthsKept) widths.clear();
    int pixels = 0;
    TTF_SizeUTF8(typeface(face).ruler.get(), text.c_str(), &pixels, nullptr);
    return widths[text] = static_cast<float>(pixels) / rulerPixels;
}

int Fonts::ascent(Face face, float pixels) const {
    // The small allowance keeps a product of 20.001, meant as 20, from being rounded up to 21.
    return static_cast<int>(std::ceil(typeface(face).ascent * pixels - 0.01f));
}

Picture Fonts::rasterise(Face face, const std::string& text, int steps) {
    // Point sizes are whole numbers, so a low resolution is what makes a point a part of a pixel.
    constexpr unsigned dotsPerInch = 72 / stepsPerPixel;
    // At 18 dots per inch a point is a quarter of a pixel, so 50 steps draw at 12.5 pixels.
    TTF_Font* pen = typeface(face).pen.get();
    // Setting the size makes SDL_ttf drop its cached glyphs, so it is skipped while the size stays
    // the same.
    if (std::exchange(typeface(face).penSteps, steps) != steps)
        TTF_SetFontSizeDPI(pen, steps, dotsPerInch, dotsPerInch);
    const sdl::Surface surface(TTF_RenderUTF8_Blended(pen, text.c_str(), {255, 255, 255, 255}));
    return surface ? Picture(*surface) : Picture();  // A text of no width gives no surface.
}

}  // namespace velarion

/*
 * Holds a colour as four floats, with constexpr helpers to build it from bytes, replace its alpha
 * or tint it.
 */
#pragma once

namespace velarion {

/// Red, green, blue and alpha from 0 to 1, not premultiplied. Fades may overshoot; drawing clamps.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Colour bytes(int red, int green, int blue, int alpha = 255) {
        const auto unit = [](int byte) { return static_cast<float>(byte) / 255; };
        return {unit(red), unit(green), unit(blue), unit(alpha)};
    }
    // Takes 0xRRGGBB and leaves alpha at 255: 0x25324a gives the bytes 37, 50 and 74.
    static constexpr Colour hex(int rgb) { return bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so tinting with white at alpha 0.5 halves the opacity and keeps the
    // hue.
    constexpr Colour operator*(Colour tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour black{0, 0, 0, 1};
inline constexpr Colour transparent{0, 0, 0, 0};

}  // namespace velarion

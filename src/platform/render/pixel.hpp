// Pixels are 0xAARRGGBB with the alpha multiplied in, so that filtering leaves no dark fringes. The
// arithmetic works on two channels at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/colour.hpp"

namespace velarion {

using Pixel = std::uint32_t;

/// A share of a pixel, from 0 to `whole`.
using Weight = std::uint32_t;
inline constexpr Weight whole = 256;

/// Within 0 to 1, even for a value that is not a number.
inline float saturate(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// To the nearest of `steps` equal steps from 0 to 1.
inline std::uint32_t quantise(float share, float steps) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is too slow for every pixel.
    return static_cast<std::uint32_t>(static_cast<int>(saturate(share) * steps + 0.5f));
}

inline Weight weightOf(float share) {
    return quantise(share, whole);
}

inline Pixel toPixel(Colour colour) {
    const float alpha = saturate(colour.a);
    const auto channel = [alpha](float value) { return quantise(saturate(value) * alpha, 255); };
    return channel(1) << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

inline Pixel mix(Pixel from, Pixel to, Weight share) {
    constexpr Pixel lanes = 0x00ff00ff;
    constexpr Pixel halves = 0x00800080;
    const Pixel redBlue = (from & lanes) * (whole - share) + (to & lanes) * share + halves;
    const Pixel alphaGreen = (from >> 8 & lanes) * (whole - share) + (to >> 8 & lanes) * share + halves;
    return (redBlue >> 8 & lanes) | (alphaGreen & ~lanes);
}

inline Pixel faded(Pixel pixel, Weight share) {
    return mix(0, pixel, share);
}

inline Pixel tinted(Pixel pixel, Pixel tint) {
    const auto channel = [=](int shift) {
        return ((pixel >> shift & 0xff) * (tint >> shift & 0xff) + 127) / 255 << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

inline void blend(Pixel& under, Pixel over) {
    const Pixel alpha = over >> 24;
    under = over + faded(under, whole - alpha - (alpha >> 7));
}

inline void blend(std::span<Pixel> run, Pixel over) {
    if (over >> 24 == 0xff) {
        std::ranges::fill(run, over);
    } else if (over != 0) {
        for (Pixel& under : run) blend(under, over);
    }
}

}  // namespace velarion

// The game's one look: colours and measures, in UI units.
#pragma once

#include "engine/colour.hpp"

namespace velarion::theme {

inline constexpr Colour ink = Colour::hex(0x25324a);
/// For text that matters less.
inline constexpr Colour muted = Colour::hex(0x74839c);
inline constexpr Colour ground = Colour::hex(0xeaf4f8);
inline constexpr Colour sea = Colour::hex(0xbfe0ee);

inline constexpr Colour red = Colour::hex(0xef3b3b);
inline constexpr Colour yellow = Colour::hex(0xffc81e);
inline constexpr Colour blue = Colour::hex(0x1a5cff);
inline constexpr Colour green = Colour::hex(0x1cbe27);
inline constexpr Colour purple = Colour::hex(0x9a2bf5);
inline constexpr Colour orange = Colour::hex(0xff8a1e);
inline constexpr Colour violet = Colour::hex(0x7a6af0);

/// Goes with the game's name.
inline constexpr const char* motto = "Draw the routes. Keep the world flying.";

/// Between a control and the edge of the window.
inline constexpr float margin = 20;
/// The height of round buttons and of the pills beside them.
inline constexpr float barHeight = 52;
inline constexpr float cardRadius = 28;

}  // namespace velarion::theme

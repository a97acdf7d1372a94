// Work on a picture is done in bands of rows, which fit the processor's cache and can go side by side.
#pragma once

#include <functional>
#include <span>

#include "platform/render/picture.hpp"

namespace velarion {

inline constexpr int bandHeight = 32;

/// Calls `paint` for each of the parts, which must not overlap; on several threads if they are large.
void paintParts(std::span<const Rect> parts, const std::function<void(const Rect&)>& paint);

}  // namespace velarion

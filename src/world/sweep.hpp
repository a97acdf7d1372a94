#pragma once

#include <cstddef>
#include <vector>

namespace velarion {

/// One pass over a list, removing the items that `takes` accepts. The item that moves up into a freed
/// place is passed over until the next sweep: that paces unloading and decides which goods get a seat.
/// Returns whether anything was removed.
template <class T, class Takes>
bool sweep(std::vector<T>& items, Takes takes) {
    const std::size_t before = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (takes(items[i])) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return items.size() != before;
}

}  // namespace velarion

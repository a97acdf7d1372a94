/*
 * Keeps pictures sorted by name and then size, so that a request can be met by a neighbouring size
 * and a scale. Each request marks its entry with the current frame; trimming drops the entries
 * marked longest ago, then starts the next frame.
 */
#include "platform/render/picture_cache.hpp"

namespace velarion {

Stamp PictureCache::stamp(const std::string& name, int size, float tolerance,
                          const std::function<Picture()>& rasterise) {
    auto found = nearest(name, size, tolerance);
    if (found == entries_.end()) {
        found = entries_.emplace(std::pair(name, size), Entry{rasterise(), ++rasterised_}).first;
        bytes_ += cost(found->second);
    }
    auto& [key, entry] = *found;
    entry.usedInFrame = frame_;
    // Inserting into a map moves no other entry, so the pointer holds until `trim` erases this
    // one.
    return {&entry.picture, entry.version, {}, static_cast<float>(size) / static_cast<float>(key.second)};
}

void PictureCache::trim(std::size_t budgetBytes) {
    while (bytes_ > budgetBytes) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& item) { return item.second.usedInFrame; });
        // If even the oldest entry was used in this frame, they all were.
        if (oldest->second.usedInFrame == frame_) break;
        bytes_ -= cost(oldest->second);
        entries_.erase(oldest);
    }
    ++frame_;
}

PictureCache::Entries::iterator PictureCache::nearest(const std::string& name, int size, float tolerance) {
    const auto serves = [&](Entries::iterator entry) {
        const auto& [madeName, madeSize] = entry->first;
        return madeName == name && static_cast<float>(std::max(size, madeSize)) <=
                                       static_cast<float>(std::min(size, madeSize)) * tolerance;
    };
    // An exact match or the next larger picture comes first, before the smaller neighbour is
    // tried. With size 100 and tolerance 1.15, one made at 110 serves.
    const auto larger = entries_.lower_bound({name, size});
    if (larger != entries_.end() && serves(larger)) return larger;
    if (larger != entries_.begin() && serves(std::prev(larger))) return std::prev(larger);
    return entries_.end();
}

std::size_t PictureCache::cost(const Entry& entry) {
    constexpr std::size_t bookkeeping = 256;
    return entry.picture.bytes() + bookkeeping;
}

}  // namespace velarion

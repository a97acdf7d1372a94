#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/render/stamp.hpp"

namespace velarion {

/// Rasterised pictures by name and size. Those unused for longest make room for new ones.
class PictureCache {
public:
    /// A stamp of the named picture, scaled to `size`. One that was made up to `tolerance` times larger
    /// or smaller will do; failing that, `rasterise` makes it. Good until the next `trim`.
    Stamp stamp(const std::string& name, int size, float tolerance,
                const std::function<Picture()>& rasterise);

    /// Between frames. Whatever the last frame used is kept, even beyond the budget.
    void trim(std::size_t budgetBytes);

    std::size_t bytes() const { return bytes_; }
    /// Pictures made so far.
    std::uint64_t rasterised() const { return rasterised_; }

private:
    struct Entry {
        Picture picture;
        std::uint64_t version;
        std::uint64_t usedInFrame = 0;
    };
    using Entries = std::map<std::pair<std::string, int>, Entry>;

    Entries::iterator nearest(const std::string& name, int size, float tolerance);
    static std::size_t cost(const Entry& entry);

    Entries entries_;
    std::size_t bytes_ = 0;
    std::uint64_t rasterised_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace velarion

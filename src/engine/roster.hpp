#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace velarion {

/// A set of objects or components that is always in creation order, which makes runs repeatable.
template <class T>
class Roster {
public:
    void setMember(T& item, bool member) {
        const auto place =
            std::ranges::lower_bound(items_, item.id(), {}, [](const T* t) { return t->id(); });
        const bool present = place != items_.end() && *place == &item;
        if (member && !present) items_.insert(place, &item);
        if (!member && present) items_.erase(place);
    }
    void clear() { items_.clear(); }

    /// Valid until the next change of membership.
    std::span<T* const> items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace velarion

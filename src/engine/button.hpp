#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/pointer_router.hpp"

namespace velarion {

/// What a control calls, in order. Each handler goes by its method's name, for tools and tests.
class Handlers {
public:
    Handlers& add(std::string name, std::function<void()> action) {
        names_.push_back(std::move(name));
        actions_.push_back({condition_, std::move(action)});
        return *this;
    }

    template <class T, class Owner>
    Handlers& add(std::string name, T& component, void (Owner::*method)()) {
        return add(std::move(name), [target = Ref<T>(component), method] { ((*target).*method)(); });
    }

    /// The handlers added from here on are skipped unless `condition` holds when their turn comes.
    Handlers& onlyIf(std::function<bool()> condition) {
        condition_ = std::move(condition);
        return *this;
    }

    const std::vector<std::string>& names() const { return names_; }

    /// A handler that fails is logged; the others still run.
    void operator()() const;

private:
    struct Action {
        std::function<bool()> condition;
        std::function<void()> run;
    };

    std::vector<std::string> names_;
    std::vector<Action> actions_;
    std::function<bool()> condition_;
};

/// Makes its object's rectangle, or at least a fingertip's worth of it, pressable. The object swells
/// under the pointer and sinks when pressed.
class Button : public PointerTarget {
public:
    Handlers onClick;
    Handlers onEnter;
    Handlers onLeave;

    Bounds pixelArea() const override;

private:
    void update() override;
    void pointerEntered() override { onEnter(); }
    void pointerLeft() override { onLeave(); }
    void clicked() override { onClick(); }

    /// From -1 (sunk) to 1 (swollen).
    float lift_ = 0;
};

}  // namespace velarion

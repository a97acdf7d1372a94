// What the game asks of an advert-mediation service.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.hpp"

namespace velarion {

enum class AdvertKind { banner, fullScreen, rewarded };

/// A service may send other codes too.
enum class AdvertEvent { error = -1, opened = 1001, closed = 1002, rewardEarned = 2001 };

/// Flags that add up to a banner's place.
namespace alignment {
inline constexpr int left = 1;
inline constexpr int horizontalCentre = 2;
inline constexpr int right = 4;
inline constexpr int top = 8;
inline constexpr int verticalCentre = 16;
inline constexpr int bottom = 32;
}  // namespace alignment

/// Callbacks run later, between frames. Each registration replaces the earlier one of its kind.
class AdvertService : public Service {
public:
    using InitialisationCallback = std::function<void(bool success, const std::string& error)>;
    using EventCallback = std::function<void(AdvertEvent event, const std::string& error)>;

    virtual void setConsent(bool consents) = 0;
    virtual void setUnderAge(bool child) = 0;

    virtual void initialise() = 0;
    virtual void setInitialisationCallback(InitialisationCallback callback) = 0;
    virtual void setEventCallback(AdvertKind kind, EventCallback callback) = 0;

    virtual void showBanner(int alignmentFlags) = 0;
    virtual void dismissBanner() = 0;

    virtual bool rewardedLoaded() const = 0;
    virtual void showRewarded() = 0;
};

}  // namespace velarion

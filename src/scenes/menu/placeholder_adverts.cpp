// What the local advert service shows in place of adverts.
#include <fmt/core.h>

#include <cmath>

#include "scenes/menu/screens.hpp"
#include "services/local/local_adverts.hpp"

namespace velarion::menu {
namespace {

Vec2 anchorFor(int flags) {
    // Each axis becomes -1, 0 or 1. The bottom flag alone gives {0, -1}; if both flags of an axis
    // are set, left and bottom win.
    const auto side = [flags](int low, int high) { return flags & low ? -1.0f : flags & high ? 1.0f : 0.0f; };
    return {side(alignment::left, alignment::right), side(alignment::bottom, alignment::top)};
}

}  // namespace

void addPlaceholderBanner(Object& screen) {
    Object& banner = screen.addChild("Banner", {}, {520, 60});
    banner.add<Image>(Sprite::box(14, theme::sea));
    picture(banner, "icons/advert", {-220, 0}, Vec2(32), theme::ink);
    label(banner, "Placeholder banner: local, no real advert", {24, 0}, {440, 40}, {.size = 20});

    // Runs on the screen because the banner itself is switched on and off here.
    everyFrame(screen, [&banner, &adverts = engine().service<LocalAdverts>()] {
        const auto flags = adverts.bannerAlignment();
        banner.setActive(flags.has_value());
        if (!flags) return;
        banner.anchor = anchorFor(*flags);
        // Pulls the banner inwards from its anchor by half its size and the margin. At the bottom,
        // with the anchor {0, -1}, its centre lies 30 plus the margin above the edge, and x stays
        // 0.
        banner.localPosition = Vec3(-banner.anchor * (banner.size / 2.0f + theme::margin), 0);
    });
}

void addPlaceholderAdvert(Object& panels) {
    auto& adverts = engine().service<LocalAdverts>();
    Object& advert = panels.addChild("Advert");
    overlay(advert, 1);
    label(advert, "Placeholder advert", {0, 130}, {900, 80}, {.size = 60, .colour = white});
    label(advert, "Shown by a local stand-in. Nothing is loaded or sent.", {0, 66}, {900, 36},
          {.colour = theme::sea});
    iconButton(corner(advert, {1, 1}), "close", Vec2(-theme::barHeight / 2))
        .onClick.add("closeAdvert", [&adverts] { adverts.closeAdvert(); });

    // The wait is a flight from one airport to the next.
    constexpr Vec2 from{-320, -50};
    constexpr Vec2 to{320, -50};
    route(advert, {from, to}, theme::yellow);
    airport(advert, Shape::kruh, from, 52);
    airport(advert, Shape::stvorec, to, 52);
    Object& flying = advert.addChild("Plane");
    looks::addPlane(flying, theme::yellow, 64);
    flying.localRotation = rotationZ(-90);
    Label& status = label(advert, "", {0, -140}, {900, 44}, {.size = 30, .colour = white});

    // Runs on panels, as advert is inactive while there is nothing to show. from and to are
    // copied, since the lambda outlives this function.
    everyFrame(panels, [&adverts, &advert, &flying, &status, from, to] {
        const auto left = adverts.secondsToReward();
        advert.setActive(left.has_value());
        if (!left) return;
        // The share of the wait still left is measured back from the goal: with all of it left the
        // plane is at from, with half of it at x = 0, and with none at to.
        flying.localPosition = Vec3(to + (from - to) * (*left / LocalAdverts::rewardedSeconds), 0);
        // Rounded up, so 0.2 seconds left still reads 1 and the count never shows 0.
        status.setText(*left > 0 ? fmt::format("Reward in {}", std::ceil(*left))
                                 : "Reward earned. You can close this now.");
    });
}

}  // namespace velarion::menu

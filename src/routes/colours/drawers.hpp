// The seven drawers. Purple and orange get round one kind of obstacle in a way of their own.
#pragma once

#include "routes/drawer.hpp"

namespace velarion {

using LineDraw2 = RouteDrawerFor<RouteColour::cervena>;
using LineDrawYellow = RouteDrawerFor<RouteColour::zlta>;
using LineDrawTyrkysova = RouteDrawerFor<RouteColour::tyrkysova>;
using LineDrawGreen = RouteDrawerFor<RouteColour::zelena>;
using LineDrawPurple = RouteDrawerFor<RouteColour::fialova, /*sidestepsDownRight=*/true>;
using LineDrawBlue = RouteDrawerFor<RouteColour::modra>;
using LineDrawOrange = RouteDrawerFor<RouteColour::orandzova, /*sidestepsDownRight=*/true>;

}  // namespace velarion

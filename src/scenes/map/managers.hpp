#pragma once

#include "play/airport_naming.hpp"
#include "play/cargo_panel.hpp"
#include "play/cheat_tool.hpp"
#include "play/game_over.hpp"
#include "play/offers.hpp"
#include "play/quit_menu.hpp"
#include "routes/colour_buttons.hpp"
#include "save/maps.hpp"
#include "world/storm.hpp"
#include "world/time_control.hpp"

namespace velarion {

/// The components that run a map, for the screens to bind their labels and buttons to.
struct MapManagers {
    pocetPrepravenych& delivered;
    ButtonManager& colours;
    passengersOfplaneCanvas& cargo;
    pomenovanieLetisk& naming;
    GameOver& statistics;
    UseTickets& tickets;
    gameSceneManager& leaving;
    TImeControllSCRIPT& timeControl;

    spawnLetisko& placement;
    pocasieSpawn& storms;
    addRewards& offers;
    testVsetkoOtvor& cheatTool;
};

/// Adds "BtnManager", "RealManager", the drawers and the plane spawners, wired to one another.
MapManagers addManagers(Scene& scene, Map map);

}  // namespace velarion

// The end of a run, and going on after it. The screen is the object tagged "GameOver": each of its
// children has a `fadeovertime`, and child 1 carries the money and ticket counters.
#pragma once

#include "engine/label.hpp"
#include "engine/tagged.hpp"
#include "play/delivered_count.hpp"
#include "world/airport_placement.hpp"
#include "world/tags.hpp"

namespace velarion {

/// Closes in on the overcrowded airport and brings the screen up. Safe to call in every frame.
void showGameOver(Object& airport);

/// Keeps the statistics on the screen up to date.
class GameOver : public Component {
public:
    Ref<Label> textStats;

private:
    void update() override;

    Tagged<spawnLetisko> days_{tag::realManager};
    Tagged<pocetPrepravenych> delivered_{tag::buttonManager};
};

class UseTickets : public Component {
public:
    /// The panels that the game over has hidden.
    Ref<Object> passengersOfplane, infoCanvas, tracksHolder, timeControll;

    /// Spends a ticket to clear every airport and go on. Does nothing unless a game over is in progress.
    void UseTicket();
    /// Reads the number of tickets from the save.
    void Load();

private:
    void clearAirports() const;
    void restorePanels() const;

    int tickets = 0;
};

}  // namespace velarion

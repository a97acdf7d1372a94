/*
 * Ends a run when an airport is overcrowded, and takes it up again for a ticket. showGameOver()
 * raises addRewards::gameover, turns the camera to the airport, swaps the panels for the game over
 * screen and books the time played. UseTicket() acts only while that flag is up: it pays, empties
 * the airports, and then lowers the flag and brings the panels back.
 */
#include "play/game_over.hpp"

#include "engine/log.hpp"
#include "play/airport_naming.hpp"
#include "play/offers.hpp"
#include "play/run_account.hpp"
#include "play/stepped_fade.hpp"
#include "save/purse_counters.hpp"
#include "save/save_file.hpp"
#include "save/working_copy.hpp"
#include "world/airport_goods.hpp"

namespace velarion {
namespace {

constexpr int closeUpLive = 30;
constexpr int closeUpIdle = 17;

}  // namespace

void showGameOver(Object& airport) {
    const Scene& scene = airport.scene();
    scene.tagged(tag::realManager).get<addRewards>().gameover = true;

    auto& closeUp = scene.tagged(tag::closeUpShot).get<VirtualCamera>();
    closeUp.follow = airport;
    closeUp.setPriority(closeUpLive);

    for (const std::string_view panelTag :
         {tag::cargoPanel, tag::infoPanel, tag::colourBar, tag::timePanel}) {
        // A panel that is not found is passed over.
        if (Object* panel = scene.findTagged(panelTag)) panel->setActive(false);
    }
    // Puts away the arrows and the text field if the player was naming an airport.
    scene.tagged(tag::buttonManager).get<pomenovanieLetisk>().vypniZBtnManager();

    const Object* screen = scene.findTagged(tag::gameOverScreen);
    if (!screen) return;
    // Child 0 stands for the whole screen. Once it is active, further calls skip the save.
    if (!screen->child(0).activeSelf()) {
        // A full disk must not keep the run from ending.
        log::guarded([&] { scene.tagged(tag::buttonManager).get<RunAccount>().bookTime(); });
    }
    for (const Object* part : screen->children()) {
        // Only parts that are still inactive start to fade in, so repeated calls do not restart
        // the fade.
        if (!part->activeSelf()) part->get<fadeovertime>().appear();
    }
}

void GameOver::update() {
    // The customers are printed twice because each is worth one coin. After 12 days with 40
    // customers the profit is 40 as well.
    textStats->setText(fmt::format("{0} Days\n{1} Happy customers\n{1} Total profit", days_->dayCounter,
                                   delivered_->pocet_Prepravenych));
}

void UseTickets::UseTicket() {
    const Object& realManager = scene().tagged(tag::realManager);
    bool& gameover = realManager.get<addRewards>().gameover;
    // The flag is lowered after paying, so a second press does not cost another ticket.
    if (!gameover) return;

    const Object& screen = scene().tagged(tag::gameOverScreen);
    // Read afresh, as the count kept here may be older than the save.
    Load();
    if (tickets <= 0) {
        screen.child(1).get<txtMoneyAndTicket>().blikaj = true;
        return;
    }

    // Paid first, so that a failed save leaves the game over as it was.
    auto& copy = scene().tagged(tag::buttonManager).get<_data_posielane_do_data>();
    copy.tickets = saturatingAdd(copy.tickets, -1);
    copy.Save();

    clearAirports();
    gameover = false;
    setShotPriority(tag::closeUpShot, closeUpIdle);
    realManager.get<PlayHolds>().release(PlayHolds::Reason::gameOver);
    restorePanels();
    for (const Object* part : screen.children()) {
        if (part->activeSelf()) part->get<fadeovertime>().disappear();
    }
}

void UseTickets::Load() {
    tickets = savedData().tickets;
}

void UseTickets::clearAirports() const {
    for (const Object* airport : scene().allTagged(tag::airport)) {
        // The list and the objects under the holder are separate, so both have to be emptied.
        airport->get<letiskoPassengerSpawn>().passengers.clear();
        for (Object* good : airport->child("PassengerHolder").children()) good->destroy();
    }
}

void UseTickets::restorePanels() const {
    const auto& stats = scene().tagged(tag::buttonManager).get<statsHolder>();
    // The cargo and time panels return only if their upgrades have been taken. The other two
    // always do.
    if (stats.ukazPrevazanych) passengersOfplane->setActive(true);
    infoCanvas->setActive(true);
    tracksHolder->setActive(true);
    if (stats.speedHry) timeControll->setActive(true);
}

}  // namespace velarion

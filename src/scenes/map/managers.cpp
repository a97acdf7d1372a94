/*
 * Creates the components that run a map and wires them to one another before the scene starts. Two
 * tagged objects carry the managers, each route drawer gets an object of its own, and the plane
 * spawners share one. The references are gathered in `MapManagers`, which the screens use to bind
 * their controls. Callbacks link managers that would otherwise have to know each other.
 */
#include "scenes/map/managers.hpp"

#include "engine/audio_source.hpp"
#include "routes/colours/drawers.hpp"
#include "save/working_copy.hpp"
#include "scenes/map/templates.hpp"
#include "scenes/map/tuning.hpp"
#include "world/plane_spawner.hpp"

namespace velarion {
namespace {

// Gives a drawer its sounds and a source to play them, then files its object under the drawer's
// own colour, where the button manager finds it.
void equipDrawer(RouteDrawer& drawer, ButtonManager& colours) {
    drawer.bloop = "pluck";
    drawer.destruction = "thud";
    drawer.object().add<AudioSource>();
    colours.holders[drawer.colour] = drawer.object();
}

void equipSpawner(PlaneSpawner& spawner) {
    // The colour is copied into the factory, which therefore does not depend on the spawner when
    // it is called.
    spawner.planeTemplate = [colour = spawner.colour](Scene& scene) -> Object& {
        return templates::plane(scene, colour);
    };
}

// The comma fold runs from left to right, so the drawers are created in the order in which the
// call names them.
template <class... Drawers>
void addDrawers(Scene& scene, ButtonManager& colours) {
    (equipDrawer(scene.create("Drawer").add<Drawers>(), colours), ...);
}

template <class... Spawners>
void addSpawners(Object& object) {
    (equipSpawner(object.add<Spawners>()), ...);
}

}  // namespace

// Adds everything in start order first and connects it afterwards, when the components that the
// callbacks refer to exist.
MapManagers addManagers(Scene& scene, Map map) {
    Object& buttons = scene.create("BtnManager").setTag(tag::buttonManager);
    Object& real = scene.create("RealManager").setTag(tag::realManager);

    // Components start in this order, and the pilot's bonus needs the tunables to have started.
    auto& copy = buttons.add<_data_posielane_do_data>();
    buttons.add<statsHolder>();
    buttons.add<RunAccount>();
    real.add<PlayHolds>();
    real.add<obtiaznost>();
    real.add<best_score>();
    auto& calendar = real.add<timeSystem>();
    // A braced list is evaluated from first to last, so these components are added, and start, in
    // the order written. Moving a line here changes the start order.
    const MapManagers managers{
        .delivered = buttons.add<pocetPrepravenych>(),
        .colours = buttons.add<ButtonManager>(),
        .cargo = buttons.add<passengersOfplaneCanvas>(),
        .naming = buttons.add<pomenovanieLetisk>(),
        .statistics = buttons.add<GameOver>(),
        .tickets = buttons.add<UseTickets>(),
        .leaving = buttons.add<gameSceneManager>(),
        .timeControl = buttons.add<TImeControllSCRIPT>(),
        .placement = real.add<spawnLetisko>(),
        .storms = real.add<pocasieSpawn>(),
        .offers = real.add<addRewards>(),
        .cheatTool = real.add<testVsetkoOtvor>(),
    };

    copy.map = map;
    // The captures refer to the counters inside the components, not to the local `managers`, which
    // is gone after the return. A call therefore reads the count and day of that moment.
    copy.runResult = [&count = managers.delivered.pocet_Prepravenych, &day = managers.placement.dayCounter] {
        return _data_posielane_do_data::RunResult{count, day};
    };
    // Bound to the component itself for the same reason: a reference to `managers` would dangle.
    calendar.onDay = [&offers = managers.offers] { offers.dayPlusPlus(); };
    managers.colours.onSelected = [&naming = managers.naming] { naming.vypniZBtnManager(); };
    managers.naming.pointArrow = templates::namingArrow;
    managers.storms.pocasie = templates::storm;
    managers.offers.pocetDniPreUdelenieOdmeny = tuning::daysBetweenOffers;
    managers.offers.FadeRate = tuning::offerFadeRate;

    addDrawers<LineDraw2, LineDrawYellow, LineDrawTyrkysova, LineDrawGreen, LineDrawPurple, LineDrawBlue,
               LineDrawOrange>(scene, managers.colours);
    // One object carries these, unlike the drawers, which are looked up by object.
    addSpawners<spawnLietadloCervena, spaenLietadloZlta, spawnLietadloModre, spawnLietadloZelena,
                spawnLietadloFialova, spawnLietadloOrandzove>(scene.create("Spawners"));
    return managers;
}

}  // namespace velarion

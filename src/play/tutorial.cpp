/*
 * Leads the player through a chain of steps, with tutorial as the state that update reads every
 * frame. The drawing steps find their goal in the tracks attached to the airports, the two picking
 * steps wait for a colour button, and the last ones show the storm and load the menu. Steps mostly
 * change through advanceTo, which clears the hint and the cursor for the next one to set.
 */
#include "play/tutorial.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "play/delivered_count.hpp"
#include "routes/map_probe.hpp"
#include "save/maps.hpp"
#include "world/airport.hpp"

namespace velarion {
namespace {

constexpr std::string_view dragToSquare = "Click, hold and drag to\n rectangle then realese";

/// Those that are attached, whichever way they were drawn.
std::vector<Track*> tracksAt(const Object& airport, RouteColour colour) {
    return airport.get<Letisko>().zisti2trateLetiska(colour);
}

bool isOnRoute(const Object& airport, RouteColour colour) {
    return !tracksAt(airport, colour).empty();
}

bool shareATrack(const Object& one, const Object& other, RouteColour colour) {
    const std::vector<Track*> tracks = tracksAt(one, colour);
    return std::ranges::find_first_of(tracks, tracksAt(other, colour)) != tracks.end();
}

}  // namespace

// Outside its own step the button leaves the tutorial where it is. The step is set directly, not
// through advanceTo, because firstTrack only moves the cursor and needs it still visible from
// pointAt.
void tutorialManager::BtnpreCervenuTrat() {
    if (tutorial == Step::pickRed) tutorial = Step::firstTrack;
}

void tutorialManager::BtnpreZltuTrat() {
    if (tutorial == Step::pickYellow) tutorial = Step::yellowTrack;
}

void tutorialManager::start() {
    advanceTo(Step::pickRed);
}

void tutorialManager::update() {
    const float blink = pingPong(static_cast<float>(engine().clock.sinceStart()), 1);
    kurzor->child(0).get<Image>().colour = black.withAlpha(1 - blink);

    // A step that is completed lets the next begin in the same frame.
    if (tutorial == Step::pickRed) pointAt(*cervenyBtn);
    if (tutorial == Step::firstTrack) firstTrack();
    if (tutorial == Step::extendRed) extendRed();
    if (tutorial == Step::pickYellow) {
        stvrteLetisko->setActive(true);
        pointAt(*zltyBtn);
    }
    if (tutorial == Step::yellowTrack) yellowTrack();
    if (tutorial == Step::redraw) redraw();
    if (tutorial == Step::weather) weather();
    if (tutorial == Step::praise) praise();
}

void tutorialManager::firstTrack() {
    aimAt(*prveLetisko);
    hint(*prveLetisko, {20, -100}, "Click, hold and drag to\n triangel then realese");
    // The cursor stays hidden during a drag from the first airport; the release below brings it
    // back.
    if (pressedAirport(scene()) == prveLetisko.get()) kurzor->setActive(false);
    if (engine().input.released()) kurzor->setActive(true);
    if (isOnRoute(*druheLetisko, RouteColour::cervena)) advanceTo(Step::extendRed);
}

void tutorialManager::extendRed() {
    // Before the first delivery is counted nothing is shown, as advanceTo has already hidden the
    // hint and the cursor.
    if (scene().tagged(tag::buttonManager).get<pocetPrepravenych>().pocet_Prepravenych <= 0) return;
    tretieLetisko->setActive(true);
    pointAt(*druheLetisko);
    hint(*druheLetisko, {100, 0}, dragToSquare);
    if (isOnRoute(*tretieLetisko, RouteColour::cervena)) advanceTo(Step::pickYellow);
}

void tutorialManager::yellowTrack() {
    aimAt(*stvrteLetisko);
    hint(*stvrteLetisko, {-70, 90}, dragToSquare);
    if (isOnRoute(*tretieLetisko, RouteColour::zlta)) advanceTo(Step::redraw);
}

void tutorialManager::redraw() {
    piateLetisko->setActive(true);
    // The stage is worked out afresh each frame from the yellow tracks. Square connected: delete.
    // Neither connected: draw to the circle. Only the circle connected: go on to the square.
    // Deleting a track therefore brings the matching hint back.
    const bool reachesSquare = isOnRoute(*tretieLetisko, RouteColour::zlta);
    std::string_view text = "Click on yellow track\n to delete";
    if (!reachesSquare && isOnRoute(*piateLetisko, RouteColour::zlta)) {
        pointAt(*piateLetisko);
        text = "Now draw track from\n circle to rectangle";
    } else if (!reachesSquare) {
        pointAt(*stvrteLetisko);
        text = "Draw track from triangel\n to circle";
    }
    hint(*piateLetisko, {0, 90}, text);
    if (shareATrack(*piateLetisko, *tretieLetisko, RouteColour::zlta)) advanceTo(Step::weather);
}

void tutorialManager::weather() {
    // The step lasts while pocasie refers to an object, so a scene without a storm passes straight
    // through. The hint below is still needed then: praise changes only the text and relies on the
    // label being placed and active.
    if (pocasie) {
        pocasie->setActive(true);
    } else {
        tutorial = Step::praise;
    }
    hint(*piateLetisko, {0, 130}, "Weather conditions can affect \n the speed of the plane");
}

void tutorialManager::praise() {
    textPreTutor->setText("Well done!");
    startRoutine(SceneLoadCoroutine(menuSceneName));
    // Leaving the step at once keeps update from starting the routine again in the next frame.
    tutorial = Step::done;
}

Routine tutorialManager::SceneLoadCoroutine(std::string menosceny) {
    return loadSceneAfter(1.7f, std::move(menosceny));
}

void tutorialManager::advanceTo(Step next) {
    tutorial = next;
    textPreTutor->object().setActive(false);
    kurzor->setActive(false);
}

// A button's position is on the screen and an airport's in the world, but the cursor lives in the
// world, so only the former is converted.
void tutorialManager::aimAt(const Object& target) const {
    kurzor->setPosition(target.onScreen() ? scene().camera.uiToWorld(target.xy()) : target.xy());
}

void tutorialManager::pointAt(const Object& target) const {
    aimAt(target);
    kurzor->setActive(true);
}

void tutorialManager::hint(const Object& beside, Vec2 offset, std::string_view text) const {
    textPreTutor->setText(text);
    // The offset is added after the conversion, so it counts in screen units.
    textPreTutor->object().setPosition(scene().camera.worldToUi(beside.xy()) + offset);
    textPreTutor->object().setActive(true);
}

}  // namespace velarion

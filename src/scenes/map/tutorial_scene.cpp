#include "scenes/map/tutorial_scene.hpp"

#include "play/tutorial.hpp"
#include "scenes/map/layers.hpp"
#include "scenes/map/templates.hpp"
#include "scenes/widgets.hpp"
#include "world/airport_goods.hpp"

namespace velarion {
namespace {

constexpr std::array shapes{Shape::kruh, Shape::trojuholnik, Shape::stvorec, Shape::trojuholnik, Shape::kruh};

/// No draw is wasted, so the first delivery is never long in coming.
void sendOnly(const Object& airport, Shape destination) {
    auto& goods = airport.get<letiskoPassengerSpawn>();
    goods.minRandom = static_cast<int>(destination);
    goods.maxRandom = goods.minRandom + 1;
    goods.minSpawnRatio = 7;
    goods.maxSpawnRatio = 9;
}

/// A hand that reaches in from the lower left, its fingertip just short of the target.
Object& addCursor(Scene& scene) {
    Object& cursor = scene.create("Cursor").setLayer(layer::pointers);
    widgets::picture(cursor, "cursor", Vec2(-0.93f), Vec2(1.4f)).object().localRotation = rotationZ(-45);
    return cursor;
}

/// Most of the bubble lies to the right of its place, which keeps it off what the hints point at.
Label& addHint(Scene& scene) {
    Object& bubble = scene.createOnScreen("Hint").setLayer(layer::hints);
    bubble.size = {340, 66};
    bubble.pivot.x = -0.66f;
    bubble.add<Image>(Sprite::box(22, theme::ink)).elevation = 3;
    Label& text = widgets::addLabel(bubble, "", {.size = 20, .colour = white});
    text.bestFit = true;
    return text;
}

void alsoCall(const Object& button, const char* name, tutorialManager& lesson,
              void (tutorialManager::*handler)()) {
    button.get<Button>().onClick.add(name, lesson, handler);
}

}  // namespace

TutorialAirports addTutorialAirports(Scene& scene, const MapData& data) {
    TutorialAirports airports;
    for (std::size_t i = 0; i < airports.size(); ++i) {
        airports[i] = templates::airport(scene, shapes[i], i < 2);
        airports[i]->setPosition(data.airports.at(i), airportDepth);
        auto& goods = airports[i]->get<letiskoPassengerSpawn>();
        goods.maxRandom = 4;
        goods.gameOverOdpocetTrvanie = 900;
    }
    sendOnly(*airports[0], shapes[1]);
    sendOnly(*airports[1], shapes[0]);
    return airports;
}

void addTutorial(Scene& scene, const MapManagers& managers, const TutorialAirports& airports) {
    managers.colours.show(std::nullopt);
    managers.placement.pocetDniPreSpawnutie = 0;
    managers.storms.pocetDniPreSpawnutie = 0;
    managers.offers.pocetDniPreUdelenieOdmeny = 0;

    auto& lesson = scene.create("Tutorial").add<tutorialManager>();
    lesson.kurzor = addCursor(scene);
    lesson.textPreTutor = addHint(scene);
    lesson.prveLetisko = airports[0];
    lesson.druheLetisko = airports[1];
    lesson.tretieLetisko = airports[2];
    lesson.stvrteLetisko = airports[3];
    lesson.piateLetisko = airports[4];

    lesson.cervenyBtn = managers.colours.buttons[RouteColour::cervena]->object();
    lesson.zltyBtn = managers.colours.buttons[RouteColour::zlta]->object();
    alsoCall(*lesson.cervenyBtn, "BtnpreCervenuTrat", lesson, &tutorialManager::BtnpreCervenuTrat);
    alsoCall(*lesson.zltyBtn, "BtnpreZltuTrat", lesson, &tutorialManager::BtnpreZltuTrat);

    // Over both yellow tracks, and long enough for the plane to come through.
    Object& storm = scene.instantiate(templates::storm, airports[4]->position() + Vec3(-2.4f, -2.6f, 1));
    storm.get<pocasie>().duration = 16;
    storm.setActive(false);
    lesson.pocasie = storm;
}

}  // namespace velarion

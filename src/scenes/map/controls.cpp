/*
 * Builds the on-screen controls of a map and binds them to the managers that run it. `addControls`
 * makes one canvas, and the helpers hang their pieces on its corners. Buttons call straight into a
 * manager, while labels and panels go the other way, as references that the managers keep. Panels
 * that start hidden are built here in full, so that a manager has something to refer to from the
 * beginning.
 */
#include "scenes/map/layers.hpp"
#include "scenes/map/looks.hpp"
#include "scenes/map/screens.hpp"
#include "scenes/map/templates.hpp"
#include "scenes/widgets.hpp"

namespace velarion {
namespace {

using namespace widgets;
using theme::barHeight;

constexpr float gap = 14;
// Pieces are placed by their centre and y grows upwards, so half a bar below the corner brings the
// top edge level with it.
constexpr float topRow = -barHeight / 2;
constexpr float footerHeight = 36;
constexpr float infoWidth = 610;
/// A little into the margin, which leaves more room for goods above.
constexpr float footerRow = footerHeight / 2 - 12;

void addBackAndCount(Object& canvas, const MapManagers& managers) {
    Object& left = corner(canvas, {-1, 1});
    // Like the key that it stands for, it works over an offer or a game over too.
    Button& back = iconButton(left, "back", {barHeight / 2, topRow});
    back.object().setLayer(layer::backArrow);
    back.onClick.add("open_quit_game", managers.leaving, &gameSceneManager::open_quit_game);

    // The x passes the back button and the gap, then adds half of the pill's own width of 140.
    Object& count = pill(left, {barHeight + gap + 70, topRow}, {140, barHeight});
    picture(count, "icons/smile", {-42, 0}, Vec2(34), theme::ink);
    Label& number = label(count, "", {20, 0}, {74, 40}, {.size = 27, .align = Align::left});
    number.bestFit = true;
    managers.delivered.pocetPrepravenychText = number;
}

// Builds the pause and speed buttons. The panel is returned because both the tickets and the
// offers need a reference to it.
Object& addTimePanel(Object& right, TImeControllSCRIPT& timeControl) {
    // Counted from the right edge: 140 for the date, 14 for the gap and half of this panel's 116
    // make -212.
    Object& panel = pill(right, {-140 - gap - 58, topRow}, {116, barHeight}).setTag(tag::timePanel);
    const auto addButton = [&](const char* icon, float x, const char* name,
                               void (TImeControllSCRIPT::*handler)()) {
        Object& button = panel.addChild(name, {x, 0}, Vec2(barHeight));
        button.add<Button>().onClick.add(name, timeControl, handler);
        return Ref(picture(button, icon, {}, Vec2(32)));
    };
    const Ref<Image> pause = addButton("icons/pause", -26, "Pause", &TImeControllSCRIPT::Pause);
    const Ref<Image> speed = addButton("icons/fast", 26, "SpeedUp", &TImeControllSCRIPT::SpeedUp);
    // The colours follow the clock and not the clicks, so they stay right whoever changes the time
    // scale. At 0 pause is red, at 1 neither is, above 1 speed is. The references are captured by
    // value because the locals end with this function.
    everyFrame(panel, [pause, speed] {
        const float timeScale = engine().clock.timeScale;
        pause->colour = timeScale == 0 ? theme::red : theme::ink;
        speed->colour = timeScale > 1 ? theme::red : theme::ink;
    });
    panel.setActive(false);
    return panel;
}

void addCalendar(Object& right) {
    // The date ends in a blank, so its label stands a little to the right.
    Object& date = pill(right, {-70, topRow}, {140, barHeight});
    addLabel(date.addChild("Calendar", {3, 0}, {134, 40}), "", {.size = 26}).bestFit = true;
}

// Stacks the colour buttons down the right side with the naming button below, and gives the
// manager the image of each button, which it finds by colour.
Object& addColourBar(Object& canvas, const MapManagers& managers) {
    // Has to list the handlers in the order of `RouteColour`, as the entries are picked by colour.
    // A swapped pair would make a button select another colour than it shows.
    constexpr PerColour<void (ButtonManager::*)()> handlers{
        {&ButtonManager::cervena, &ButtonManager::zlta, &ButtonManager::tyrkysova, &ButtonManager::zelena,
         &ButtonManager::fialova, &ButtonManager::modra, &ButtonManager::orandzova}};
    constexpr float column = -48;

    Object& bar = corner(canvas, {1, 0}).setTag(tag::colourBar);
    float y = 190;
    for (const RouteColour colour : allRouteColours) {
        Button& button = surfaceButton(bar, {column, y}, Vec2(ButtonManager::btnWandH), Sprite::pill());
        button.onClick.add(std::string(routeInfo[colour].word), managers.colours, handlers[colour]);
        auto& disc = button.object().get<Image>();
        disc.rimWidth = 4;
        disc.colour = looks::routeColours[colour];
        managers.colours.buttons[colour] = disc;
        // Blue would get no plane and orange can never be unlocked, so neither is offered.
        button.object().setActive(colour != RouteColour::modra && colour != RouteColour::orandzova);
        // A hidden button uses up its row too. The rows run 190, 114, 38, -38, -114 and on, so the
        // order of `allRouteColours` decides where a gap would show.
        y -= 76;
    }

    Button& naming = surfaceButton(bar, {column, -204}, Vec2(barHeight), Sprite::pill());
    label(naming.object(), "Aa", {}, Vec2(barHeight), {.size = 22});
    naming.onClick.add("setNameBtn", managers.naming, &pomenovanieLetisk::setNameBtn);
    return bar;
}

/// Lies over the information line, where it can hide no airport.
void addNameInput(Object& canvas, pomenovanieLetisk& naming) {
    Object& panel = pill(corner(canvas, {0, -1}), {0, footerRow}, {infoWidth + 20, footerHeight}, theme::ink);
    label(panel, "Name this airport", {-206, 0}, {190, footerHeight}, {.size = 19, .colour = white});
    TextField& field = textField(panel, "Type a name", {82, 0}, {376, 24});
    field.label->fontSize = field.placeholder->get<Label>().fontSize = 18;
    field.maxLength = 24;
    field.keepsFocus = true;
    // A fingertip is taller than the bar. The rest of the target hangs below it, away from the goods.
    auto& confirm = panel.addChild("Confirm", {297, -4}).add<Button>();
    // Raised by the 4 that the button was lowered, so the disc stays centred on the bar while the
    // target does not.
    Object& disc = confirm.object().addChild("Disc", {0, 4}, Vec2(28));
    disc.add<Image>(Sprite::pill(primary.fill));
    picture(disc, "icons/check", {}, Vec2(17), primary.content);
    // Submitting the field and pressing the tick end in the same handler, so the two ways to
    // finish cannot drift apart.
    for (Handlers* handlers : {&field.onSubmit, &confirm.onClick}) {
        handlers->add("finalSetNameBtn", naming, &pomenovanieLetisk::finalSetNameBtn);
    }
    naming.inputObject = panel;
    naming.txtInputField = field.label;
    // Hidden only after the manager has its references, through which it can reach the panel
    // later.
    panel.setActive(false);
}

Object& addInfoLine(Object& canvas, pocetPrepravenych& delivered) {
    Object& panel =
        pill(corner(canvas, {0, -1}), {0, footerRow}, {infoWidth, footerHeight}).setTag(tag::infoPanel);
    delivered.infoText = label(panel, "", {}, {580, footerHeight}, {.size = 15});
    delivered.infoText->bestFit = true;
    return panel;
}

Object& addCargoPanel(Object& canvas, passengersOfplaneCanvas& cargo) {
    // The x is half of the width, which puts the left edge on the corner.
    Object& panel =
        pill(corner(canvas, {-1, -1}), {148, footerRow}, {296, footerHeight}).setTag(tag::cargoPanel);
    picture(panel, "plane", {-124, 0}, Vec2(22), theme::muted);
    cargo.palubaHolder = panel.addChild("Icons", {-92, 0});
    // What hangs below this holder can be sized in world units: a good of 20/36 would come out 20
    // wide on the canvas.
    cargo.palubaHolder->localScale = Vec2(looks::uiUnitsPerWorldUnit);
    for (const Shape shape : allShapes) {
        // The shape is captured by value, since the factory outlives this turn of the loop.
        cargo.iconTemplates[shape] = [shape](Scene& scene) -> Object& {
            return templates::cargoIcon(scene, shape);
        };
    }
    panel.setActive(false);
    return panel;
}

}  // namespace

// Needs managers that already exist, and fills in their references to panels, labels and button
// images. Code that uses those references has to run after it.
void addControls(Scene& scene, const MapManagers& managers) {
    Object& canvas = scene.createOnScreen("Controls").setLayer(layer::controls);
    Object& topRight = corner(canvas, {1, 1});
    addBackAndCount(canvas, managers);
    addCalendar(topRight);

    UseTickets& panels = managers.tickets;
    // Tickets and offers share one time panel and one cargo panel, so what either does to a panel
    // holds for both.
    panels.timeControll = managers.offers.TimeControllpanel = addTimePanel(topRight, managers.timeControl);
    panels.passengersOfplane = managers.offers.passangersOfPlane = addCargoPanel(canvas, managers.cargo);
    panels.tracksHolder = addColourBar(canvas, managers);
    panels.infoCanvas = addInfoLine(canvas, managers.delivered);
    addNameInput(canvas, managers.naming);
}

}  // namespace velarion

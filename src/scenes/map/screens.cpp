/*
 * Builds the three screens that can cover a map: game over, the choice of an upgrade and the quit
 * menu. They are made once, with the scene, and kept out of sight until a manager brings them up.
 * The builders hand the managers the objects, labels and pictures to fill in, and bind the buttons
 * to the managers' methods. The game-over screen and the quit menu share their Retry and Exit
 * buttons.
 */
#include "scenes/map/screens.hpp"

#include "play/stepped_fade.hpp"
#include "scenes/map/layers.hpp"
#include "scenes/widgets.hpp"

namespace velarion {
namespace {

using namespace widgets;

/// Makes a child of the game-over screen, with all on it, fade in to `alpha` when the screen comes up.
void fadeInLater(Object& part, float alpha) {
    auto& fade = part.add<fadeovertime>();
    fade.image = true;
    fade.hodnota_a = alpha;
    fade.cas = 0.1f;
    fadeTogether(part.get<Image>());
    // Starts inactive, so the fade does not run before the screen is shown.
    part.setActive(false);
}

// Splits `width` between two buttons with 16 between them. For 380 each is 182 wide and sits 99
// from the middle, so their outer edges fall on -190 and 190, flush with a 380 wide button above.
void addWaysOut(Object& card, float y, float width, gameSceneManager& leaving) {
    const Vec2 size{(width - 16) / 2, 60};
    const float x = (width - size.x) / 2;
    button(card, "Retry", {-x, y}, size, quiet, "retry")
        .onClick.add("Retry", leaving, &gameSceneManager::Retry);
    button(card, "Exit", {x, y}, size, quiet, "home").onClick.add("Exit", leaving, &gameSceneManager::Exit);
}

// Returns the card so that the caller can fade it in and place the purse by its position and size.
Object& addResultCard(Object& screen, const MapManagers& managers) {
    Object& result = card(screen, {330, -16}, {460, 500});
    label(result, "Game over", {0, 190}, {400, 64}, {.size = 48});
    label(result, "This airport is overcrowded", {0, 142}, {400, 32},
          {.size = 21, .colour = theme::muted, .bold = false});

    // One picture for each line of the statistics.
    constexpr float lineHeight = 35;
    Object& figures = result.addChild("Figures", {0, 32}, {380, 152});
    figures.add<Image>(Sprite::box(20, theme::ground));
    picture(figures, "icons/calendar", {-158, lineHeight}, Vec2(28), theme::muted);
    picture(figures, "icons/smile", {-158, 0}, Vec2(28), theme::muted);
    picture(figures, "coin", {-158, -lineHeight}, Vec2(28));
    managers.statistics.textStats =
        label(figures, "", {26, 0}, {316, 140}, {.size = 27, .align = Align::left});
    managers.statistics.textStats->bestFit = true;

    // Has no caption of its own, because the label and the ticket picture are placed on it side by
    // side.
    Button& ticket = button(result, "", {0, -104}, {380, 68}, primary);
    ticket.onClick.add("UseTicket", managers.tickets, &UseTickets::UseTicket);
    label(ticket.object(), "Continue for 1", {-26, 0}, {260, 60}, {.size = 28, .colour = white});
    picture(ticket.object(), "ticket", {104, 0}, Vec2(46));
    addWaysOut(result, -184, 380, managers.leaving);
    return result;
}

// Refers to the picture and text of one choice, which are blank until the offers fill them in.
struct OfferCard {
    Image& picture;
    Label& text;
};

// Adds a choice to `Add_reward`, which must be set by then. A click has two handlers: the one for
// this choice, and the shared fade.
OfferCard addOfferCard(addRewards& offers, float x, const char* handlerName, void (addRewards::*handler)()) {
    Button& choice = surfaceButton(*offers.Add_reward, {x, -50}, {340, 400}, Sprite::box(theme::cardRadius));
    choice.onClick.add(handlerName, offers, handler)
        .add("FadeInFunction", offers, &addRewards::FadeInFunction);
    return {choice.object().addChild("Picture", {0, 68}, Vec2(200)).add<Image>(),
            label(choice.object(), "", {0, -112}, {290, 130}, {.size = 23})};
}

}  // namespace

void addGameOverScreen(Scene& scene, const MapManagers& managers) {
    Object& screen = scene.createOnScreen("GameOver").setTag(tag::gameOverScreen).setLayer(layer::gameOver);
    // Begins clear and fades to a faint 0.08, so the map with its crowded airport stays visible
    // behind the card.
    fadeInLater(overlay(screen, 0).object(), 0.08f);
    fadeInLater(purse(screen, {}).object(), 1);
    Object& result = addResultCard(screen, managers);
    fadeInLater(result, 1);
    // Child 1 is the purse, as the overlay was added before it and the card after, so that order
    // must hold. It can be placed only now that the card's size is known: its left edge meets the
    // card's at 330 - 230 = 100, and its lower edge lies 14 above the card's top, at -16 + 250 +
    // 14 = 248.
    screen.child(1).setPosition(result.xy() +
                                Vec2(-result.size.x + purseSize.x, result.size.y + purseSize.y + 28) / 2.0f);
}

void addOfferScreen(Scene& scene, addRewards& offers) {
    Object& screen = scene.createOnScreen("Offer").setLayer(layer::offer);
    // Must come before the cards are added, since `addOfferCard` hangs them on it.
    offers.Add_reward = screen;
    offers.image = overlay(screen, 0);
    // The overlay stays active while the choices are hidden. If it caught the pointer, an
    // invisible sheet would keep clicks from the controls below.
    offers.image->object().get<PointerTarget>().catchesPointer = false;

    label(screen, "Choose an upgrade", {0, 216}, {700, 64}, {.size = 46, .colour = white});
    const OfferCard first = addOfferCard(offers, -190, "Button1", &addRewards::Button1);
    const OfferCard second = addOfferCard(offers, 190, "Button2", &addRewards::Button2);
    // The manager gets the pictures and texts in pairs. Crossing them would show one upgrade and
    // grant the other.
    offers.btn1 = first.picture;
    offers.text1 = first.text;
    offers.btn2 = second.picture;
    offers.text2 = second.text;
    // Skips child 0, the overlay, and hides the heading and both cards.
    for (Object* part : screen.children().subspan(1)) part->setActive(false);

    // The offers hold a sprite for each kind of upgrade, ready to be put on either card.
    offers.plusCapacity = Sprite::art("upgrades/capacity");
    offers.plusSpeedSprite = Sprite::art("upgrades/speed");
    offers.plustime = Sprite::art("upgrades/time");
    offers.newPlane = Sprite::art("upgrades/plane");
    offers.groupOfpassengers = Sprite::art("upgrades/cargo");
}

// Builds the pause menu, with its overlay at full strength from the start, as nothing here fades.
void addQuitMenu(Scene& scene, gameSceneManager& leaving) {
    Object& screen = scene.createOnScreen("Quit menu").setLayer(layer::quitMenu);
    overlay(screen, 0.6f);
    Object& menu = card(screen, {}, {460, 350});
    label(menu, "Paused", {0, 116}, {400, 64}, {.size = 48});
    label(menu, "Leave now and you keep what you earned", {0, 66}, {430, 32},
          {.size = 19, .colour = theme::muted, .bold = false});
    button(menu, "Resume", {0, -22}, {380, 68}, primary, "play")
        .onClick.add("close_quit_game", leaving, &gameSceneManager::close_quit_game);
    addWaysOut(menu, -104, 380, leaving);
    leaving.quitGameMenu = screen;
    // The whole screen is switched off, overlay included, so unlike the offer it needs no
    // exception for the pointer.
    screen.setActive(false);
}

}  // namespace velarion

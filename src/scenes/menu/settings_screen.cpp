/*
 * Builds the settings screen as a centred list of wide cards. row adds a card and returns it, and
 * the caller then puts that row's controls on it. Sound and promo code always have a row, while
 * the privacy and social rows appear when their address is not empty. The sound switch and the
 * promo field hand their parts to the components that the buttons call.
 */
#include "menu/sound.hpp"
#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

constexpr float rowSpacing = 136;

/// Adds a wide card at the foot of the list, which stays centred. It has an icon, a title and a line about
/// it, and room for controls on the right.
Object& row(Object& list, const std::string& icon, std::string_view title, std::string_view about) {
    // The number of children is the number of rows so far, so nothing but rows may be added to the
    // list. Moving the list up by half the last offset centres it: with four rows the last offset
    // is -408, the list moves to 204, and the rows lie at 204, 68, -68 and -204.
    const float y = -rowSpacing * static_cast<float>(list.children().size());
    list.localPosition.y = -y / 2;
    Object& sheet = card(list, {0, y}, {960, 116});
    badge(sheet, icon, {-416, 0}, 68);
    label(sheet, title, {-190, 16}, {340, 40}, flushLeft({.size = 28}));
    label(sheet, about, {-190, -19}, {340, 28}, flushLeft(note));
    return sheet;
}

constexpr Vec2 actionAt{360, 0};
constexpr Vec2 actionSize{180, 56};

void addSoundSwitch(Object& sheet) {
    Button& press = surfaceButton(sheet, actionAt, actionSize, Sprite::pill(theme::ink));
    auto& toggle = sheet.add<menu_zvuk_ikona>();
    // btn_vol is the icon drawn on the button, not the button itself.
    toggle.btn_vol = press.object().addChild("Sound icon", {-30, 0}, Vec2(30));
    toggle.btn_vol->add<Image>();
    toggle.volume_on = Sprite::art("icons/sound-on");
    toggle.volume_off = Sprite::art("icons/sound-off");
    press.onClick.add("volume_on_off", toggle, &menu_zvuk_ikona::volume_on_off);

    Label& state = label(press.object(), "", {32, 0}, {64, 40}, flushLeft({.colour = white}));
    // Read from the sound state each frame, so the word stays right wherever the sound was
    // switched.
    everyFrame(sheet, [&state] { state.setText(soundIsOn() ? "On" : "Off"); });
}

void addPromoField(const Menu& menu, Object& sheet) {
    TextField& field = textField(sheet, "Enter a code", {118, 0}, {272, 52});
    // One more than the longest code, so that nothing longer is cut down to a match.
    for (const std::string& code : menu.settings.promoCodes)
        field.maxLength = std::max(field.maxLength, code.size() + 1);
    // Submitting from the field and pressing the button beside it lead to the same handler.
    field.onSubmit.add("Submit", menu.promo, &promoCodes::Submit);
    button(sheet, "Submit", actionAt, actionSize, primary)
        .onClick.add("Submit", menu.promo, &promoCodes::Submit);

    menu.promo.inputFieldtxt = field;
    menu.promo.txtSubmit =
        label(sheet, "", {118, -43}, {230, 24}, flushLeft({.size = 17, .colour = theme::violet}));
}

}  // namespace

void addSettings(const Menu& menu) {
    Object& screen = addScreen(menu.scene, Screen::settings);
    titleBar(screen, "Settings")
        .onClick.add("BackfromSettingsBtn", menu.camera, &mainMenuCam::BackfromSettingsBtn);
    cornerPurse(screen);

    // row overwrites the list's own y, so the shift of 24 down is kept in a parent, where it
    // survives.
    Object& list = screen.addChild("Below the title", {0, -24}).addChild("List");
    addSoundSwitch(row(list, "sound-on", "Sound", "Music and effects"));
    addPromoField(menu, row(list, "gift", "Promo code", "Good for coins and tickets"));
    if (!menu.services.privacyHost.empty()) {
        button(row(list, "shield", "Privacy policy", "Opens in your browser"), "Read", actionAt, actionSize,
               quiet)
            .onClick.add("privacyPolicy", menu.consent, &GdprCoppa::privacyPolicy);
    }
    if (!menu.settings.socialPage.empty()) {
        button(row(list, "heart", "Follow us", "News from the makers"), "Visit", actionAt, actionSize, quiet)
            .onClick.add("Instagram", menu.camera, &mainMenuCam::Instagram);
    }
}

}  // namespace velarion::menu

// The two questions a new player answers before anything else.
#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

Object& question(Object& panels, const std::string& icon, std::string_view title, std::string_view text) {
    Object& sheet = dialog(panels, {660, 500});
    badge(sheet, icon, {0, 176}, 84);
    label(sheet, title, {0, 98}, {580, 50}, heading);
    label(sheet, text, {0, 20}, {560, 96}, {.size = 21, .colour = theme::muted});
    return sheet;
}

}  // namespace

void addFirstRunPanels(const Menu& menu, Object& panels) {
    GdprCoppa& consent = menu.consent;

    Object& permission = question(panels, "shield", "Welcome aboard",
                                  "Velarion offers optional adverts. May the advert service use your data to "
                                  "choose them? The whole game is yours either way.");
    button(permission, "Privacy policy", {0, -72}, {220, 44}, quiet)
        .onClick.add("privacyPolicy", consent, &GdprCoppa::privacyPolicy);
    button(permission, "Disagree", {-185, -176}, {220, 64}, dark)
        .onClick.add("gdprDesagree", consent, &GdprCoppa::gdprDesagree);
    button(permission, "Agree", {185, -176}, {220, 64}, dark)
        .onClick.add("gdprAgree", consent, &GdprCoppa::gdprAgree);
    consent.gdprObject = permission.parent();

    Object& age = question(panels, "calendar", "How old are you?",
                           "Type your age in years, so that adverts suit it. The number itself is not kept.");
    TextField& field = textField(age, "Age", {0, -72}, {220, 56});
    field.keepsFocus = true;
    field.onSubmit.add("ageCoppa", consent, &GdprCoppa::ageCoppa);
    // Not where a double tap on either answer before it would land.
    button(age, "OK", {0, -176}, {144, 64}, primary).onClick.add("ageCoppa", consent, &GdprCoppa::ageCoppa);
    consent.coppaObject = age.parent();
    consent.inputfield = field.label->object();
}

}  // namespace velarion::menu

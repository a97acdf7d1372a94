// The two questions a new player answers before anything else.
#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

/// From a card's foot up to its answers, and up to the row above them.
constexpr float answerRow = 74;
constexpr float extraRow = 178;

// Lays out the part that both questions share, measured down from the top edge, so it looks the
// same at either height: top is 250 on the taller sheet and 205 on the shorter. Answers are left
// to the caller, who places them with inRow.
Object& question(Object& panels, const std::string& icon, std::string_view title, std::string_view text,
                 bool hasExtraRow) {
    Object& sheet = dialog(panels, {660, hasExtraRow ? 500 : 410});
    const float top = sheet.size.y / 2;
    badge(sheet, icon, {0, top - 74}, 84);
    label(sheet, title, {0, top - 152}, {580, 50}, heading);
    label(sheet, text, {0, top - 230}, {560, 96}, {.size = 21, .colour = theme::muted});
    return sheet;
}

// Measures up from the foot instead, since y = 0 is the sheet's middle. The answer row at 74
// becomes 74 - 250 = -176 on a sheet 500 high, and -131 on one of 410.
Vec2 inRow(const Object& sheet, float row, float x = 0) {
    return {x, row - sheet.size.y / 2};
}

}  // namespace

void addFirstRunPanels(const Menu& menu, Object& panels) {
    GdprCoppa& consent = menu.consent;

    // One flag decides both the sheet's height and the policy button, so the extra row is never
    // left empty. With no privacy host there is no button.
    const bool hasPolicy = !menu.services.privacyHost.empty();
    Object& permission = question(panels, "shield", "Welcome aboard",
                                  "Velarion offers optional adverts. May the advert service use your data to "
                                  "choose them? The whole game is yours either way.",
                                  hasPolicy);
    if (hasPolicy) {
        button(permission, "Privacy policy", inRow(permission, extraRow), {220, 44}, quiet)
            .onClick.add("privacyPolicy", consent, &GdprCoppa::privacyPolicy);
    }
    button(permission, "Disagree", inRow(permission, answerRow, -185), {220, 64}, dark)
        .onClick.add("gdprDesagree", consent, &GdprCoppa::gdprDesagree);
    button(permission, "Agree", inRow(permission, answerRow, 185), {220, 64}, dark)
        .onClick.add("gdprAgree", consent, &GdprCoppa::gdprAgree);
    // The parent is handed over, not the sheet, so the consent code can switch the dialog as a
    // whole.
    consent.gdprObject = permission.parent();

    Object& age = question(panels, "calendar", "How old are you?",
                           "Type your age in years, so that adverts suit it. The number itself is not kept.",
                           /*hasExtraRow=*/true);
    TextField& field = textField(age, "Age", inRow(age, extraRow), {220, 56});
    field.keepsFocus = true;
    // Submitting the field and clicking OK run the same handler.
    field.onSubmit.add("ageCoppa", consent, &GdprCoppa::ageCoppa);
    button(age, "OK", inRow(age, answerRow), {144, 64}, primary)
        .onClick.add("ageCoppa", consent, &GdprCoppa::ageCoppa);
    consent.coppaObject = age.parent();
    consent.inputfield = field.label->object();
}

}  // namespace velarion::menu

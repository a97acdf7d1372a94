/*
 * Gets consent and age from a new player, or reads the stored answers, and passes both to the
 * advert service before switching on the advert manager, whose own start initialises that service.
 * A new player goes from the consent panel to the age panel, and the answers are saved together
 * after the second.
 */
#include "services/consent.hpp"

#include <optional>

#include "engine/label.hpp"
#include "engine/number.hpp"
#include "save/save_file.hpp"
#include "save/working_copy.hpp"
#include "services/advert_service.hpp"

namespace velarion {
namespace {

constexpr int assumedAge = 18;
constexpr int childhoodEnds = 14;

/// Digits with an optional sign, and blanks around them.
std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // "+5" becomes "5", but "+-5" keeps its plus, since dropping it would turn a malformed number
    // into -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return parseNumber<std::int32_t>(text);
}

}  // namespace

void GdprCoppa::Load() {
    const Data& data = savedData();
    niePrvahra = data.niePrvahra;
    gdpr = data.gdpr;
    coppa = data.coppa;
}

void GdprCoppa::start() {
    Load();
    if (niePrvahra) {
        auto& adverts = engine().service<AdvertService>();
        adverts.setConsent(gdpr);
        adverts.setUnderAge(coppa);
    } else {
        gdprObject->setActive(true);
    }
    setAnswered(niePrvahra);
}

// The answer stays in memory until the age is given too, so a player who quits in between is asked
// again.
void GdprCoppa::answerConsent(bool consents) {
    engine().service<AdvertService>().setConsent(consents);
    gdpr = consents;
    gdprObject->setActive(false);
    coppaObject->setActive(true);
}

// An empty field counts as 18. Text that isn't a whole number ends the call with the panel still
// open, so the player can try again. An age of 13 makes a child, 14 does not.
void GdprCoppa::ageCoppa() {
    if (const std::string& typed = inputfield->get<Label>().text(); !typed.empty()) {
        const auto number = parseWholeNumber(typed);
        if (!number) return;
        age = *number;
    }
    if (age == 0) age = assumedAge;
    coppa = age < childhoodEnds;
    niePrvahra = true;
    engine().service<AdvertService>().setUnderAge(coppa);

    auto& data = object().get<_data_posielane_do_data>();
    data.gdpr = gdpr;
    data.coppa = coppa;
    data.niePrvahra = true;
    data.volume = false;
    // A full disk must not leave the player shut behind the panel.
    coppaObject->setActive(false);
    setAnswered(true);
    data.Save();
}

void GdprCoppa::privacyPolicy() {
    openWebPage(privacyHost.empty() ? "" : "https://" + privacyHost + "/velarion/privacy.html");
}

void GdprCoppa::setAnswered(bool answered) {
    decoration.setActive(answered);
    adsBtn->setActive(answered);
    adsManager->setActive(answered);
}

}  // namespace velarion

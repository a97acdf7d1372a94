#pragma once

#include <cstdint>
#include <string>

#include "services/home_decoration.hpp"

namespace velarion {

/// Asks a new player for consent and age, and hands the answers to the advert service before it starts.
/// Of the age, only whether the player is a child is kept. Its object carries a working copy.
class GdprCoppa : public Component {
public:
    Ref<Object> adsBtn;
    Ref<Object> adsManager;
    /// The consent panel and the age panel.
    Ref<Object> gdprObject;
    Ref<Object> coppaObject;
    /// Carries the label that shows the typed age.
    Ref<Object> inputfield;
    HomeDecoration decoration;
    std::string privacyHost;

    void gdprAgree() { answerConsent(true); }
    void gdprDesagree() { answerConsent(false); }
    void ageCoppa();
    void privacyPolicy();

    void Load();

private:
    void start() override;
    void answerConsent(bool consents);
    void setAnswered(bool answered);

    std::int32_t age = 0;
    /// "Not the first game".
    bool niePrvahra = false;
    bool gdpr = false;
    bool coppa = false;
};

}  // namespace velarion

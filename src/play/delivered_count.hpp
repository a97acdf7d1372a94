#pragma once

#include "engine/label.hpp"

namespace velarion {

/// The run's happy customers ("number transported"), and the information line.
class pocetPrepravenych : public Component {
public:
    Ref<Label> pocetPrepravenychText;
    Ref<Label> infoText;

    int pocet_Prepravenych = 0;

    // As a plane last reported them. Until there is one, the line shows these values.
    float maxPocetCestujucichvLietadle = 4;
    float rychlostLietadla = 2;
    float departureTime = 300;

private:
    void update() override;

    float kapacitaLetiska = 5;
};

/// Blank record texts for two maps. No shipped scene shows them: the menu has the real records.
class score : public Component {
public:
    Ref<Label> textEU;
    Ref<Label> textME;

private:
    void update() override {
        if (textEU) textEU->setText("Europe\n\nHappy customers 0\ndays 0");
        if (textME) textME->setText("Rome\n\nHappy customers 0\ndays 0");
    }
};

}  // namespace velarion

#pragma once

#include "engine/text_field.hpp"
#include "menu/menu_settings.hpp"
#include "menu/record_reader.hpp"

namespace velarion {

/// Ten codes, each good once for coins and tickets. Its object carries a working copy.
class promoCodes : public RecordReader {
public:
    explicit promoCodes(const MenuSettings& settings) : listOfCodesStrings(settings.promoCodes) {}

    Ref<TextField> inputFieldtxt;
    /// Tells how the last submission went.
    Ref<Label> txtSubmit;

    void Submit();

private:
    /// Returns the message to show.
    std::string_view redeem(const std::string& txtinput);

    decltype(MenuSettings::promoCodes) listOfCodesStrings;
};

}  // namespace velarion

#pragma once

#include <string>

#include "engine/button.hpp"
#include "engine/label.hpp"

namespace velarion {

/// One line of typed text, kept in the label that shows it. It has the keyboard after a press on it,
/// but takes no keys while something covers it.
class TextField : public PointerTarget {
public:
    Ref<Label> label;
    /// Optional: shown while the field is empty.
    Ref<Object> placeholder;
    /// In characters.
    std::size_t maxLength = 24;
    /// Has the keyboard for as long as it is shown, whatever else is pressed.
    bool keepsFocus = false;
    /// Run by the enter key.
    Handlers onSubmit;

    const std::string& text() const { return label->text(); }
    void setText(std::string_view text) const { label->setText(text); }

private:
    void update() override;
    void type(const InputEvent& event) const;
};

}  // namespace velarion

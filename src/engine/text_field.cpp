/*
 * Applies the frame's typed events to the label's text while the field has the focus and can be
 * reached, then sets the caret and placeholder to match.
 */
#include "engine/text_field.hpp"

#include "engine/engine.hpp"
#include "engine/utf8.hpp"

namespace velarion {

void TextField::update() {
    if (keepsFocus) scene().controls.focus = *this;
    const bool focused = scene().controls.focus.is(*this) && scene().controls.reachablePixel(*this);
    if (focused) {
        for (const InputEvent& event : engine().input.typed()) {
            // Checked for each event, since a submit handler may switch the field off and the rest
            // must then be dropped.
            if (object().active()) type(event);
        }
    }
    // The caret is lit while the remainder is 0 to 35.
    label->showsCaret = focused && engine().clock.frame() % Clock::stepsPerSecond < 36;
    if (placeholder) placeholder->setActive(text().empty());
}

void TextField::type(const InputEvent& event) const {
    std::string edited = text();
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        utf8::appendPrintable(edited, typed->utf8, maxLength);
        setText(edited);
    } else if (std::get<Key>(event) == Key::backspace) {
        utf8::dropLast(edited);
        setText(edited);
    } else if (std::get<Key>(event) == Key::enter) {
        onSubmit();
    }
}

}  // namespace velarion

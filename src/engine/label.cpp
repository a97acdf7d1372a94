/*
 * Keeps a label's raw text and its parsed spans in step. A setter parses again only when its value
 * really changes, so paint can copy ready spans into the painter's command list every frame.
 */
#include "engine/label.hpp"

#include "engine/engine.hpp"

namespace velarion {

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    parse();
}

void Label::setRichText(bool rich) {
    if (std::exchange(richText_, rich) != rich) parse();
}

bool Label::visible() const {
    return !text_.empty() && object().active() && shownColour().a > 0 &&
           scene().camera.pixelBounds(object()).overlaps({{}, engine().viewport.pixels});
}

void Label::paint(const Painter& painter) const {
    const Bounds area = painter.toPixels(object().bounds());
    // A label that shows a caret is painted even when empty, so that an empty text field still has
    // its caret.
    if ((text_.empty() && !showsCaret) || !area.overlaps(painter.window)) return;
    painter.list.commands.emplace_back(draw::Text{spans_, area, painter.pixelsPerUnit * object().scale().x,
                                                  fontSize, shownColour(), align, verticalAlign, bold,
                                                  bestFit, showsCaret});
}

void Label::parse() {
    spans_ = richText_ ? parseMarkup(text_) : std::vector{TextSpan{.text = text_}};
}

}  // namespace velarion

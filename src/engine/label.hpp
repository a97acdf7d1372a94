#pragma once

#include <string>
#include <vector>

#include "engine/graphic.hpp"

namespace velarion {

/// Text in its object's rectangle, wrapped at the rectangle's width.
class Label : public Graphic {
public:
    const std::string& text() const { return text_; }
    /// Costs one comparison when the text is unchanged.
    void setText(std::string_view text);
    /// Whether the text is read as markup (see markup.hpp). Off by default, and always for typed text.
    void setRichText(bool rich);

    float fontSize = 24;
    Align align = Align::centre;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    bool bold = true;
    /// Shrinks the text to fit the rectangle instead of wrapping it.
    bool bestFit = false;
    bool showsCaret = false;

    /// Not empty, not faded away, and at least partly inside the window.
    bool visible() const;

    void paint(const Painter& painter) const override;

private:
    void parse();

    std::string text_;
    std::vector<TextSpan> spans_;
    bool richText_ = false;
};

}  // namespace velarion

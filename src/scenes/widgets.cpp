/*
 * Builds the pieces of a screen by adding child objects to a parent and components to those.
 * Raised pieces go through one helper that adds an image at elevation 3; cards and pills then get
 * a pointer target, while buttons get a Button component. Text goes through addLabel, where its
 * style is applied. The makers return a reference to the new piece, so the caller can still adjust
 * it.
 */
#include "scenes/widgets.hpp"

namespace velarion::widgets {
namespace {

// Calls the same function at start and at each update. An empty function would throw
// std::bad_function_call, so a real one must be passed.
class EveryFrame : public Component {
public:
    explicit EveryFrame(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

private:
    void start() override { refresh_(); }
    void update() override { refresh_(); }

    std::function<void()> refresh_;
};

Object& surface(Object& parent, std::string name, Vec2 at, Vec2 size, Sprite sprite) {
    Object& object = parent.addChild(std::move(name), at, size);
    object.add<Image>(std::move(sprite)).elevation = 3;
    return object;
}

Object& blocking(Object& object) {
    object.add<PointerTarget>();
    return object;
}

// `left` is the icon's left edge, measured from the purse's centre. With left -132 and width 108
// the icon is centred at -116, and the number's box starts at -92 after a gap of 8, is centred at
// -38 and ends at 16.
Label& counter(Object& purse, const std::string& art, float left, float width) {
    constexpr float iconSize = 32;
    picture(purse, art, {left + iconSize / 2, 0}, Vec2(iconSize));
    Label& number = label(purse, "", {left + iconSize + 8 + width / 2, 0}, {width, 40},
                          {.colour = white, .align = Align::left});
    number.bestFit = true;
    return number;
}

// Walks the whole tree below the parent and points each image and label at the same leader, not at
// its own parent. The parent's own graphics are left out, so the leader never follows itself.
void followFade(const Object& parent, Graphic& leader) {
    for (const Object* child : parent.children()) {
        if (auto* image = child->find<Image>()) image->fadesWith = leader;
        if (auto* text = child->find<Label>()) text->fadesWith = leader;
        followFade(*child, leader);
    }
}

}  // namespace

Object& corner(Object& parent, Vec2 anchor) {
    // The offset runs against the anchor, back into the window: for {-1, 1}, top left, it is {20,
    // -20}, right and down.
    Object& object = parent.addChild("Corner", -anchor * theme::margin);
    object.anchor = anchor;
    return object;
}

Label& addLabel(Object& object, std::string_view text, const TextStyle& style) {
    auto& label = object.add<Label>();
    label.setText(text);
    label.fontSize = style.size;
    label.colour = style.colour;
    label.align = style.align;
    label.verticalAlign = style.verticalAlign;
    label.bold = style.bold;
    return label;
}

Label& label(Object& parent, std::string_view text, Vec2 at, Vec2 size, const TextStyle& style) {
    return addLabel(parent.addChild("Text", at, size), text, style);
}

Image& picture(Object& parent, const std::string& art, Vec2 at, Vec2 size, Colour tint) {
    return parent.addChild("Picture", at, size).add<Image>(Sprite::art(art), tint);
}

Object& card(Object& parent, Vec2 at, Vec2 size, Colour fill) {
    return blocking(surface(parent, "Card", at, size, Sprite::box(theme::cardRadius, fill)));
}

Object& pill(Object& parent, Vec2 at, Vec2 size, Colour fill) {
    return blocking(surface(parent, "Pill", at, size, Sprite::pill(fill)));
}

Image& overlay(Object& parent, float alpha) {
    Object& sheet = blocking(parent.addChild("Overlay", {}, largerThanAnyWindow));
    return sheet.add<Image>(Sprite::box(0, theme::ink), white.withAlpha(alpha));
}

Button& surfaceButton(Object& parent, Vec2 at, Vec2 size, Sprite sprite) {
    return surface(parent, "Button", at, size, std::move(sprite)).add<Button>();
}

Button& button(Object& parent, std::string_view caption, Vec2 at, Vec2 size, ButtonStyle style,
               const std::string& icon) {
    Button& button = surfaceButton(parent, at, size, Sprite::pill(style.fill));
    // An icon takes half the height from the caption's room and pushes the caption right by half
    // of that. At 200 by 52 the caption box is 174 wide and centred without an icon; with one it
    // is 148 wide and centred at 13.
    const float iconRoom = icon.empty() ? 0 : size.y / 2;
    label(button.object(), caption, {iconRoom / 2, 0}, {size.x - size.y / 2 - iconRoom, size.y},
          {.size = size.y * 0.42f, .colour = style.content})
        .bestFit = true;
    if (!icon.empty()) {
        picture(button.object(), "icons/" + icon, {size.y * 0.6f - size.x / 2, 0}, Vec2(size.y * 0.46f),
                style.content);
    }
    return button;
}

Button& iconButton(Object& parent, const std::string& icon, Vec2 at, ButtonStyle style, float diameter) {
    Button& button = surfaceButton(parent, at, Vec2(diameter), Sprite::pill(style.fill));
    picture(button.object(), "icons/" + icon, {}, Vec2(diameter * 0.58f), style.content);
    return button;
}

TextField& textField(Object& parent, std::string_view placeholder, Vec2 at, Vec2 size) {
    Object& object = parent.addChild("Field", at, size);
    auto& box = object.add<Image>(Sprite::pill(theme::ground));
    box.rimWidth = 2;
    box.rimColour = theme::sea;

    // Keeps 0.4 of the height free at each end, clear of the pill's round ends: a field of 300 by
    // 50 leaves 260 for text.
    const Vec2 inner{size.x - size.y * 0.8f, size.y};
    const float fontSize = size.y * 0.42f;
    auto& field = object.add<TextField>();
    field.placeholder = label(object, placeholder, {4, 0}, inner,
                              {.size = fontSize, .colour = theme::muted, .align = Align::left, .bold = false})
                            .object();
    field.label = label(object, "", {}, inner, {.size = fontSize, .align = Align::left});
    field.label->bestFit = true;
    return field;
}

txtMoneyAndTicket& purse(Object& parent, Vec2 at) {
    Object& object = pill(parent, at, purseSize, theme::ink);
    auto& counters = object.add<txtMoneyAndTicket>();
    counters.moneyPrepinac = counters.ticketsPrepinac = true;
    // The two counters don't overlap: money ends at 16, tickets run from 24 to 130, inside the
    // pill's half width of 145.
    counters.moneyTxt = counter(object, "coin", -132, 108);
    counters.ticketsTxt = counter(object, "ticket", 24, 66);
    return counters;
}

// Call it once the children are in place; graphics added later get no leader.
void fadeTogether(Graphic& leader) {
    followFade(leader.object(), leader);
}

void everyFrame(Object& object, std::function<void()> refresh) {
    object.add<EveryFrame>(std::move(refresh));
}

}  // namespace velarion::widgets

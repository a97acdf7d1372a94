#pragma once

#include <string>

#include "engine/label.hpp"
#include "engine/object.hpp"

namespace velarion {

/// Walks a new player through drawing, delivering, deleting and a storm, then returns to the menu.
class tutorialManager : public Component {
public:
    /// The cursor, in the world; its child 0 blinks.
    Ref<Object> kurzor;
    /// The hint, on the screen.
    Ref<Label> textPreTutor;
    Ref<Object> cervenyBtn, zltyBtn;
    /// The five airports in order: circle, triangle, square, triangle, circle.
    Ref<Object> prveLetisko, druheLetisko, tretieLetisko, stvrteLetisko, piateLetisko;
    /// An inactive storm; may be left unset.
    Ref<Object> pocasie;

    /// For the red and the yellow button to call.
    void BtnpreCervenuTrat();
    void BtnpreZltuTrat();

private:
    enum class Step {
        pickRed,
        firstTrack,
        extendRed,
        pickYellow,
        yellowTrack,
        redraw,
        weather,
        praise,
        done
    };

    void start() override;
    void update() override;

    void firstTrack();
    void extendRed();
    void yellowTrack();
    void redraw();
    void weather();
    void praise();
    static Routine SceneLoadCoroutine(std::string menosceny);

    void advanceTo(Step next);
    /// Moves the cursor without showing it.
    void aimAt(const Object& target) const;
    void pointAt(const Object& target) const;
    void hint(const Object& beside, Vec2 offset, std::string_view text) const;

    Step tutorial = Step::pickRed;
};

}  // namespace velarion

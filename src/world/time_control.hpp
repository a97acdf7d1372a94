#pragma once

#include "engine/component.hpp"

namespace velarion {

/// The pause and double-speed buttons. Either one resumes a paused game at normal speed.
class TImeControllSCRIPT : public Component {
public:
    void Pause();
    void SpeedUp();

private:
    void setPace(float timeScale, int framesPerStep);
};

}  // namespace velarion

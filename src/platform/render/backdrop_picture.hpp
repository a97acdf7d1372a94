#pragma once

#include "engine/draw_list.hpp"
#include "platform/render/stamp.hpp"

namespace velarion {

/// The scenery as one picture: exact while the camera rests, stretched from a wider one while it moves.
class BackdropPicture {
public:
    Stamp stamp(const draw::Backdrop& backdrop, Point window, bool cameraMoving);

    const Picture& picture() const { return picture_; }
    std::uint64_t rasterised() const { return rasterised_; }

private:
    Stamp placed(const draw::Backdrop& backdrop) const;
    bool serves(const draw::Backdrop& backdrop, Point window, bool cameraMoving) const;
    void rasterise(const draw::Backdrop& backdrop, Point window, Point margin);

    /// With its origin in the picture's own pixels.
    draw::Backdrop shown_{};
    Picture picture_;
    std::uint64_t rasterised_ = 0;
};

}  // namespace velarion

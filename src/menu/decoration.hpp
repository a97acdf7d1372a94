// What moves on the menu's screens for the look of it.
#pragma once

#include <vector>

#include "engine/object.hpp"

namespace velarion {

/// Three planes beside the home screen's buttons. Each sets off when the pointer first touches its
/// button, and flies its line over and over from then on.
class onBtnhower : public Component {
public:
    /// The lines and planes of Play, Credits and Close.
    Ref<Object> lr1, lr2, lr3;
    Ref<Object> plane1, plane2, plane3;
    float speed = 0;

    void linePlay() { play_.begin(*lr1); }
    void lineCredit() { credits_.begin(*lr2); }
    void lineClose() { close_.begin(*lr3); }
    /// The plane flies on.
    void playHoverGone() {}

private:
    struct Flight {
        /// The line's points in the order they are flown.
        std::vector<std::size_t> order;
        std::size_t pointcounter;
        /// On reaching the one, the plane is put at the other and the lap begins again.
        std::size_t wrapIndex;
        std::size_t jumpIndex;
        /// "Track": the path, empty until the flight has begun.
        std::vector<Vec2> trat{};

        void begin(const Object& line);
        /// "Flight": one frame of it.
        void let(Object& plane, float speed);
    };

    void update() override;

    Flight play_{.order = {1, 2, 3, 4, 5, 0}, .pointcounter = 0, .wrapIndex = 4, .jumpIndex = 5};
    Flight credits_{.order = {1, 2, 3, 4, 0}, .pointcounter = 1, .wrapIndex = 3, .jumpIndex = 4};
    Flight close_{.order = {4, 3, 2, 1, 0}, .pointcounter = 3, .wrapIndex = 4, .jumpIndex = 0};
};

/// Bobs its object up and down. It stays in place only where local y and world y are the same.
class downArrow : public Component {
private:
    void onEnable() override;
};

}  // namespace velarion

#pragma once

#include "engine/object.hpp"

namespace velarion {

/// The home screen's triangle ("trojuholnik") and planes ("lietadlo"), put away while a panel is open.
struct HomeDecoration {
    Ref<Object> trojuholnik;
    Ref<Object> lietadlo1;
    Ref<Object> lietadlo2;
    Ref<Object> lietadlo3;

    void setActive(bool on) const {
        for (const Ref<Object>& piece : {trojuholnik, lietadlo1, lietadlo2, lietadlo3}) piece->setActive(on);
    }
};

}  // namespace velarion

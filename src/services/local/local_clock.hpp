#pragma once

#include "services/web_clock.hpp"

namespace velarion {

/// Stands in for a world-clock service by answering with this computer's date.
class LocalClock : public WebClock {
public:
    std::unique_ptr<WebRequest> ask() override;
};

}  // namespace velarion

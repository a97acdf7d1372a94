#pragma once

#include <string>

namespace velarion {

/// Hands the address to xdg-open, as one argument and with no shell between. A failure is only logged.
void launchBrowser(const std::string& address);

}  // namespace velarion

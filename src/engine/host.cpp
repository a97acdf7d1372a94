#include "engine/host.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace velarion {

void openWebPage(const std::string& address) {
    if (address.empty()) {
        log::info("No address is set for this page; nothing is opened");
    } else if (address.starts_with("http://") || address.starts_with("https://")) {
        engine().host().showInBrowser(address);
    } else {
        log::warning("Not opening {}: only http and https addresses are allowed", address);
    }
}

}  // namespace velarion

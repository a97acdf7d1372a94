#include "platform/browser.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <thread>

#include "engine/log.hpp"

namespace velarion {

void launchBrowser(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int failure =
            ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        log::warning("Cannot open {} with {}: {}", address, program,
                     std::generic_category().message(failure));
        return;
    }
    // It may last as long as the browser does, and would linger as a zombie if nobody waited for it.
    std::thread([child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    }).detach();
}

}  // namespace velarion

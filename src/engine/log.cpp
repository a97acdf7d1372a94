/*
 * Sends every log line through one logger on standard error and counts the errors among them. The
 * journal is built on first use, so no caller has to set it up.
 */
#include "engine/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace velarion::log {
namespace {

struct Journal {
    Journal() { logger.set_pattern("%H:%M:%S [%l] %v"); }

    spdlog::logger logger{"velarion", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    // Atomic, so that errors written from several threads at once are all counted.
    std::atomic<int> errors = 0;
};

Journal& journal() {
    static Journal instance;
    return instance;
}

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
        case Level::info: return spdlog::level::info;
        case Level::warning: return spdlog::level::warn;
        // Leaves the switch for the shared return below, which gives every path a value.
        case Level::error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void write(Level level, std::string_view message) {
    if (level == Level::error) ++journal().errors;
    journal().logger.log(toSpdlog(level), message);
}

void setThreshold(Level level) {
    journal().logger.set_level(toSpdlog(level));
}

int errorCount() {
    return journal().errors;
}

}  // namespace velarion::log

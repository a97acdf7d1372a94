// The developer log, on standard error. Ordinary play logs no errors: one that shows up is a bug.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace velarion::log {

enum class Level { info, warning, error };

void write(Level level, std::string_view message);

/// Lines below `level` are dropped.
void setThreshold(Level level);

/// Error lines since the program started.
int errorCount();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs one step; a failure in it is logged and ends only that step.
template <class Step>
void guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        write(Level::error, failure.what());
    }
}

}  // namespace velarion::log

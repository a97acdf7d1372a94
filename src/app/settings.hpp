#pragma once

#include <filesystem>
#include <optional>

#include "menu/menu_settings.hpp"
#include "services/service_settings.hpp"

namespace velarion {

struct Settings {
    MenuSettings menu;
    ServiceSettings services;
};

/// Reads the shipped settings, then lays the keys of `overlay` over them. Throws one line that names
/// the file and what is wrong with it.
Settings loadSettings(const std::filesystem::path& shipped,
                      const std::optional<std::filesystem::path>& overlay);

}  // namespace velarion

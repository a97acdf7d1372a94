#pragma once

#include <memory>
#include <string>

#include "engine/host.hpp"

namespace velarion {

/// A reply longer than this, headers and all, is a failure.
inline constexpr std::size_t longestWebReply = std::size_t{64} * 1024;

/// Starts a GET of an http or https address on a thread of its own, which gives up as soon as the request
/// is destroyed. A redirect is not followed. To be called from the main thread.
std::unique_ptr<WebRequest> httpGet(const std::string& address);

}  // namespace velarion

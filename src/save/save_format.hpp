// The save record as a [MS-NRBF] binary object stream.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "save/data.hpp"

namespace velarion {

class DamagedSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encodeSave(const Data& data);

/// Nothing when the stream holds some other object. Members are matched by name: unknown ones are
/// skipped, absent ones stay 0. Throws DamagedSave for anything malformed.
std::optional<Data> decodeSave(std::string_view bytes);

}  // namespace velarion

#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/number.hpp"

namespace velarion {

/// One command line, taken apart from the left. Whatever does not fit is thrown.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    /// Empty at the end of the line.
    std::string_view word() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    template <class Number>
    Number number(Number lowest, Number highest) {
        const std::string_view text = word();
        const auto value = parseNumber<Number>(text);
        if (value && *value >= lowest && *value <= highest) return *value;
        throw std::invalid_argument(
            fmt::format("expected a number from {} to {}, not \"{}\"", lowest, highest, text));
    }

    /// All that follows the one blank after the last word.
    std::string rest() {
        if (!rest_.empty()) rest_.remove_prefix(1);
        return std::string(std::exchange(rest_, {}));
    }

    void expectEnd() {
        if (const auto extra = word(); !extra.empty())
            throw std::invalid_argument(fmt::format("unexpected \"{}\"", extra));
    }

private:
    static constexpr std::string_view blanks = " \t";

    std::string_view rest_;
};

}  // namespace velarion

// Any bytes are safe as markup and as typed text.
#include <cstdint>
#include <cstdlib>

#include "engine/markup.hpp"
#include "engine/utf8.hpp"

// The input has no terminating null, so its size has to travel with it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace velarion;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);

    std::string shown;
    for (const TextSpan& span : parseMarkup(input)) {
        // A picture's name becomes a path.
        if (span.sprite.find_first_of("./") != std::string::npos) std::abort();
        shown += span.text;
    }
    // Tags can only take bytes away, and without a "<" none can begin, so such text must come back
    // unchanged.
    if (shown.size() > size || (input.find('<') == std::string_view::npos && shown != input)) std::abort();

    std::string typed;
    utf8::appendPrintable(typed, input, 24);
    // Removing one character must lower the count by exactly one, down to zero.
    for (std::size_t length = utf8::length(typed); length > 0; --length) {
        if (length > 24 || utf8::length(typed) != length) std::abort();
        utf8::dropLast(typed);
    }
    return 0;
}

// Any bytes are either refused, or give a record that survives being written and read again.
#include <cstdint>
#include <cstdlib>

#include "save/save_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace velarion;
    std::optional<Data> data;
    try {
        data = decodeSave({reinterpret_cast<const char*>(bytes), size});
    } catch (const DamagedSave&) {
        return 0;
    }
    // Compared as bytes, since a stored time may be not-a-number.
    if (data && encodeSave(decodeSave(encodeSave(*data)).value()) != encodeSave(*data)) std::abort();
    return 0;
}

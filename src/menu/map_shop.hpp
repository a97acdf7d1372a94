#pragma once

#include "menu/record_reader.hpp"
#include "save/maps.hpp"

namespace velarion {

/// In coins; 0 for the maps that are always open.
constexpr int priceOf(Map map) {
    constexpr std::array<int, allMaps.size()> prices{0, 0, 200, 300, 500, 1000, 1400, 2000, 2400};
    return prices[static_cast<std::size_t>(map)];
}

/// Sells maps. Its object carries a working copy.
class unlockMapsBtn : public RecordReader {
public:
    /// The purses of the two map pages, which blink when they hold too little.
    Ref<Object> moneyTxtholder;
    Ref<Object> moneyTxtholder2;

    void UnlockRome() { buy(Map::middleEarth); }
    void UnlockUSA() { buy(Map::USA); }
    void UnlockRussia() { buy(Map::russia); }
    void UnlockAfrica() { buy(Map::africa); }
    void UnlockMexico() { buy(Map::mexico); }
    void UnlockAsia() { buy(Map::asia); }
    void UnlockAustralia() { buy(Map::australia); }

private:
    void buy(Map map);
};

}  // namespace velarion

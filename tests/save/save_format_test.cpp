/*
 * Pins the save format down to the byte and checks what the decoder does with streams it did not
 * write. A small helper turns readable listings into bytes, and a header shared by several tests
 * is followed by a sound or a broken remainder. The outcomes are kept apart: a record, nullopt for
 * a readable stream that holds something else, and DamagedSave for a broken one. The last test
 * covers the clamped sums used for saved numbers.
 */
#include "save/save_format.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace velarion {
namespace {

/// Bytes from pairs of hexadecimal digits; any other word is a text, with its length before it.
std::string stream(const std::string& listing) {
    std::istringstream words(listing);
    std::string bytes;
    for (std::string word; words >> word;) {
        // A word made only of lower-case hexadecimal digits counts as bytes, so a name such as
        // "face" could not be listed as text. "money" becomes a byte of 5 and then its letters.
        if (word.find_first_not_of("0123456789abcdef") != std::string::npos) {
            bytes += static_cast<char>(word.size()) + word;
            continue;
        }
        // Two digits make one byte: "02000000" gives 2, 0, 0, 0.
        for (std::size_t i = 0; i < word.size(); i += 2)
            bytes += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

const std::string header = stream("00 01000000 ffffffff 01000000 00000000  0c 02000000 Velarion");

// The 49 zero bytes stand one for each of the 49 member names listed above them, so adding a
// member means changing the names, this count and the listings below together.
const std::string writtenByHand = header + stream(R"(
    05 01000000 Data 31000000
    volume rate profil odohranyCas money tickets
    BSeurope BSeuropeDays BSmiddleEarth BSmiddleEarthDays BSUSA BSUSADays BSRU BSRUDays
    BSafrica BSafricaDays BSmexico BSmexicoDays BSasia BSasiaDays BSaustralia BSaustraliaDays
    bestScore Quennel
    promo_1 promo_2 promo_3 promo_4 promo_5 promo_6 promo_7 promo_8 promo_9 promo_10
    EuropeLock middleEarthLock USALock RussiaLock AfricaLock MexicoLock AsiaLock AustraliaLock
    coinsKedyUdelene ticketKedyUdelene gdpr coppa niePrvahra adsCounter removeAd
    )") + std::string(49, '\0') + stream(R"(
    01 01 08 0b 08 08  08080808 08080808 08080808 08080808  08 01
    01010101010101010101  0101010101010101  08 08 01 01 01 08 01
    02000000

    01 00 03000000 0000c03f 78563412 feffffff
    d6000000 4a000000 00000000 00000000 00000000 00000000 00000000 00000000
    00000000 00000000 00000000 00000000 00000000 00000000 00000000 09000000
    2c010000 00
    00 01 00 00 00 00 00 00 00 01
    00 00 01 00 00 00 00 00
    1f000000 00000000 01 00 01 0a000000 01
    0b)");

// The values are chosen to expose mistakes: 0x12345678 has four different bytes, so a wrong byte
// order shows, and -2 checks the sign. Fields left out must come back as their defaults.
constexpr Data handWrittenRecord{.volume = true,
                                 .profil = 3,
                                 .odohranyCas = 1.5f,
                                 .money = 0x12345678,
                                 .tickets = -2,
                                 .BSeurope = 214,
                                 .BSeuropeDays = 74,
                                 .BSaustraliaDays = 9,
                                 .bestScore = 300,
                                 .promo_2 = true,
                                 .promo_10 = true,
                                 .USALock = true,
                                 .coinsKedyUdelene = 31,
                                 .gdpr = true,
                                 .niePrvahra = true,
                                 .adsCounter = 10,
                                 .removeAd = true};

TEST(SaveFormat, ReadsAndWritesTheStreamWrittenByHand) {
    EXPECT_EQ(decodeSave(writtenByHand), handWrittenRecord);
    EXPECT_EQ(encodeSave(handWrittenRecord), writtenByHand);
}

TEST(SaveFormat, TakesAnyIdentifiersLibraryAndOrderOfMembers) {
    // The 200-letter name is appended by hand with its own two-byte length, because stream() puts
    // a single length byte before a word. The unknown member must be skipped by its exact size, or
    // tickets and money would be read from the wrong place.
    const std::string foreign =
        stream("00 07000000 ffffffff 01000000 00000000  0c 63000000 c801") + std::string(200, 'L') +
        stream(R"(05 07000000 Data 04000000  gdpr unheardOf tickets money  00000000  01 06 08 08  63000000
                  01 1122334455667788 05000000 06000000  0b)");
    EXPECT_EQ(decodeSave(foreign), (Data{.money = 6, .tickets = 5, .gdpr = true}));
}

// Both streams are readable but hold no Data record, which gives nullopt and not an exception.
TEST(SaveFormat, BuildsNothingButARecord) {
    EXPECT_EQ(decodeSave(header + stream("05 01000000 Other 00000000 02000000 0b")), std::nullopt);
    EXPECT_EQ(decodeSave(header + stream("06 01000000 justAText 0b")), std::nullopt);
}

TEST(SaveFormat, RefusesEveryTruncation) {
    // Runs from the empty stream to one that lacks just its last byte.
    for (std::size_t length = 0; length < writtenByHand.size(); ++length) {
        EXPECT_THROW(decodeSave(writtenByHand.substr(0, length)), DamagedSave) << length;
    }
}

TEST(SaveFormat, RefusesHostileLengthsAndTypes) {
    for (const char* rest : {
             "05 01000000 Data ffffff7f",
             "05 01000000 Data ffffffff",
             "05 01000000 ffffffff07 Data",
             "05 01000000 ffffffffffffffffffff01",
             "05 01000000 Data 01000000 money 00 0b 02000000 0000803f 0b",
             "05 01000000 Data 01000000 money 01 02000000 06 03000000 text 0b",
             "05 01000000 Data 01000000 other 00 ff 02000000 00 0b",
         }) {
        // The header is accepted in other tests, so the refusal comes from the part after it. Only
        // DamagedSave passes: a failed allocation caused by a huge length would fail the test.
        EXPECT_THROW(decodeSave(header + stream(rest)), DamagedSave) << rest;
    }
}

TEST(SavedNumbers, SumsStopAtTheLimits) {
    using Int = std::numeric_limits<std::int32_t>;
    using Float = std::numeric_limits<float>;
    // The plain sum would overflow, which is undefined for signed integers; the result stops at
    // the limit instead. For floats the limit replaces infinity, and NaN counts as zero.
    EXPECT_EQ(saturatingAdd(Int::max() - 1, 5), Int::max());
    EXPECT_EQ(saturatingAdd(Int::min() + 1, -5), Int::min());
    EXPECT_EQ(saturatingAdd(7, -9), -2);
    EXPECT_EQ(saturatingAdd(Float::max(), Float::max()), Float::max());
    EXPECT_EQ(saturatingAdd(Float::quiet_NaN(), 2.0f), 2.0f);
}

}  // namespace
}  // namespace velarion

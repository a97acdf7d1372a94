// The save record: all that lasts from one scene, and one day, to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace velarion {

// The members in stored order. Their names are in the file, so none may change.
#define VELARION_SAVED_MEMBERS(MEMBER)                                         \
    MEMBER(bool, volume) /* true means silent */                               \
    MEMBER(bool, rate)                                                         \
    MEMBER(std::int32_t, profil) /* the selected pilot */                      \
    MEMBER(float, odohranyCas)   /* seconds played */                          \
    MEMBER(std::int32_t, money)                                                \
    MEMBER(std::int32_t, tickets)                                              \
    MEMBER(std::int32_t, BSeurope) /* each map's best count, and its day */    \
    MEMBER(std::int32_t, BSeuropeDays)                                         \
    MEMBER(std::int32_t, BSmiddleEarth)                                        \
    MEMBER(std::int32_t, BSmiddleEarthDays)                                    \
    MEMBER(std::int32_t, BSUSA)                                                \
    MEMBER(std::int32_t, BSUSADays)                                            \
    MEMBER(std::int32_t, BSRU)                                                 \
    MEMBER(std::int32_t, BSRUDays)                                             \
    MEMBER(std::int32_t, BSafrica)                                             \
    MEMBER(std::int32_t, BSafricaDays)                                         \
    MEMBER(std::int32_t, BSmexico)                                             \
    MEMBER(std::int32_t, BSmexicoDays)                                         \
    MEMBER(std::int32_t, BSasia)                                               \
    MEMBER(std::int32_t, BSasiaDays)                                           \
    MEMBER(std::int32_t, BSaustralia)                                          \
    MEMBER(std::int32_t, BSaustraliaDays)                                      \
    MEMBER(std::int32_t, bestScore)                                            \
    MEMBER(bool, Quennel)                                                      \
    MEMBER(bool, promo_1) /* true once redeemed */                             \
    MEMBER(bool, promo_2)                                                      \
    MEMBER(bool, promo_3)                                                      \
    MEMBER(bool, promo_4)                                                      \
    MEMBER(bool, promo_5)                                                      \
    MEMBER(bool, promo_6)                                                      \
    MEMBER(bool, promo_7)                                                      \
    MEMBER(bool, promo_8)                                                      \
    MEMBER(bool, promo_9)                                                      \
    MEMBER(bool, promo_10)                                                     \
    MEMBER(bool, EuropeLock) /* true means open */                             \
    MEMBER(bool, middleEarthLock)                                              \
    MEMBER(bool, USALock)                                                      \
    MEMBER(bool, RussiaLock)                                                   \
    MEMBER(bool, AfricaLock)                                                   \
    MEMBER(bool, MexicoLock)                                                   \
    MEMBER(bool, AsiaLock)                                                     \
    MEMBER(bool, AustraliaLock)                                                \
    MEMBER(std::int32_t, coinsKedyUdelene) /* day of the month last claimed */ \
    MEMBER(std::int32_t, ticketKedyUdelene)                                    \
    MEMBER(bool, gdpr)       /* consents */                                    \
    MEMBER(bool, coppa)      /* is a child */                                  \
    MEMBER(bool, niePrvahra) /* not the first game */                          \
    MEMBER(std::int32_t, adsCounter)                                           \
    MEMBER(bool, removeAd)

// One field for each entry of the list above, in that order. The braces start them at false or
// zero, and decodeSave relies on this for members that a file lacks. The defaulted comparison goes
// field by field, so a record whose odohranyCas is not a number differs even from its own copy.
struct Data {
// The list has no separators of its own, so the semicolon comes from here: MEMBER(bool, rate)
// becomes bool rate{};
#define VELARION_DECLARE(type, name) type name{};
    VELARION_SAVED_MEMBERS(VELARION_DECLARE)
#undef VELARION_DECLARE

    bool operator==(const Data&) const = default;
};

// Ties the name under which a value is stored to its place in Data, so that the save format can
// loop over the record instead of naming its fields. Writing goes through these in order; reading
// looks a stored name up among them.
struct SavedMember {
    // Views a string literal made by the macro below, so it stays valid as long as the program
    // runs.
    std::string_view name;
    // The alternative held also tells the stored type, so no separate tag has to be kept in step.
    // A member of a fourth type needs a new alternative here, and with it a case in typeOf, a put
    // in Writer and a read in Reader.
    std::variant<bool Data::*, std::int32_t Data::*, float Data::*> field;
};

// Money, for instance, becomes SavedMember{"money", &Data::money}, where the type of the pointer
// picks the variant's alternative and the type argument goes unused.
#define VELARION_DESCRIBE(type, name) SavedMember{#name, &Data::name},
// Length and element type are deduced, so a new entry in the list lengthens the table without
// further edits. Its order is the order of names, types and values in the written file, and its
// size is the member count stored there.
inline constexpr std::array savedMembers{VELARION_SAVED_MEMBERS(VELARION_DESCRIBE)};
#undef VELARION_DESCRIBE
#undef VELARION_SAVED_MEMBERS

/// Saved numbers come from a file, so they can be anything: sums stop at the type's limits.
std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount);
// A saved value that is not a number gives way to the amount, since it would otherwise carry over
// into each later sum.
float saturatingAdd(float value, float amount);

}  // namespace velarion

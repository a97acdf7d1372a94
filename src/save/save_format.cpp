/*
 * Turns a record into bytes in the layout of .NET's binary formatter, and back. encodeSave writes
 * a header, a library record and a class record, in which names, kinds and types come before the
 * values, in the order of savedMembers. decodeSave reads that description first and then takes the
 * values as the file describes them, matching by name, so the stored order may differ and unknown
 * members are skipped. Malformed bytes end in DamagedSave, whereas a root that is not our class
 * gives nothing.
 */
#include "save/save_format.hpp"

#include <algorithm>
#include <bit>
#include <vector>

namespace velarion {
namespace {

enum class Record : std::uint8_t { header = 0, classWithMembersAndTypes = 5, messageEnd = 11, library = 12 };

enum class Primitive : std::uint8_t {
    boolean = 1,
    byte = 2,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    signedByte = 10,
    float32 = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
};

constexpr std::uint8_t primitiveMember = 0;
constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::string_view libraryName = "Velarion";
constexpr std::string_view className = "Data";

Primitive typeOf(const SavedMember& member) {
    if (std::holds_alternative<bool Data::*>(member.field)) return Primitive::boolean;
    return std::holds_alternative<float Data::*>(member.field) ? Primitive::float32 : Primitive::int32;
}

// Tells readValue how far to skip for a member that is not ours. The type is a raw byte from the
// file and may match none of the cases, which leads to the throw at the end.
std::size_t sizeOf(Primitive type) {
    using enum Primitive;
    switch (type) {
        case boolean:
        case byte:
        case signedByte: return 1;
        case int16:
        case uint16: return 2;
        case int32:
        case uint32:
        case float32: return 4;
        case int64:
        case uint64:
        case float64:
        case timeSpan:
        case dateTime: return 8;
    }
    throw DamagedSave("a member has an unsupported type");
}

class Writer {
public:
    // The argument's type decides how many bytes go out: a Record or a bool takes one, a plain 1
    // takes four. Text has to come as a string_view, since a bare literal would convert to bool
    // first.
    void put(std::uint8_t byte) { bytes.push_back(static_cast<char>(byte)); }
    void put(bool flag) { put(static_cast<std::uint8_t>(flag)); }
    void put(Record record) { put(static_cast<std::uint8_t>(record)); }
    void put(Primitive type) { put(static_cast<std::uint8_t>(type)); }
    void put(float number) { put(std::bit_cast<std::int32_t>(number)); }
    void put(std::int32_t number) {
        // Lowest byte first: 258 goes out as 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) put(static_cast<std::uint8_t>(number >> shift));
    }
    /// Our names are all shorter than 128 bytes, so the length takes one.
    void put(std::string_view text) {
        put(static_cast<std::uint8_t>(text.size()));
        bytes += text;
    }

    // The fold over the comma runs from left to right, so the arguments stand in the order of the
    // bytes.
    template <class... Values>
    void putAll(Values... values) {
        (put(values), ...);
    }

    std::string bytes;
};

/// Never reads past the end, whatever the stream claims.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // The result points into the bytes given to decodeSave, as do the names kept in StoredMember,
    // so neither may outlive them.
    std::string_view take(std::size_t count) {
        if (count > rest_.size()) throw DamagedSave("the stream ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }
    Record record() { return static_cast<Record>(byte()); }

    std::int32_t int32() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{byte()} << shift;
        return static_cast<std::int32_t>(bits);
    }

    /// The length comes first, seven bits to a byte.
    std::string_view text() {
        std::uint64_t length = 0;
        // The low seven bits come first, and a set top bit means that more follow: 0xAC 0x02 gives
        // 44 + 2 * 128 = 300. A fifth byte that still has the top bit set is refused.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t part = byte();
            length |= std::uint64_t{part & 0x7fU} << shift;
            if (part < 0x80) return take(length);
        }
        throw DamagedSave("a text has a malformed length");
    }

    /// A number of items that take at least a byte each.
    std::size_t count() {
        const std::int32_t claimed = int32();
        // Bounds the vector that readMemberList allocates, as four bytes could otherwise claim
        // some two thousand million members.
        if (claimed < 0 || static_cast<std::size_t>(claimed) > rest_.size()) {
            throw DamagedSave("a count is out of range");
        }
        return static_cast<std::size_t>(claimed);
    }

    void read(bool& flag) { flag = byte() != 0; }
    void read(std::int32_t& number) { number = int32(); }
    void read(float& number) { number = std::bit_cast<float>(int32()); }

private:
    std::string_view rest_;
};

struct StoredMember {
    std::string_view name;
    Primitive type{};
};

void require(bool condition, const char* otherwise) {
    if (!condition) throw DamagedSave(otherwise);
}

// Names, kinds and types are stored as three runs rather than member by member, hence a pass for
// each. The types are not checked until readValue needs them.
std::vector<StoredMember> readMemberList(Reader& in) {
    std::vector<StoredMember> members(in.count());
    for (StoredMember& member : members) member.name = in.text();
    for (const char kind : in.take(members.size()))
        require(kind == primitiveMember, "a member is not a number");
    for (StoredMember& member : members) member.type = static_cast<Primitive>(in.byte());
    return members;
}

void readValue(Reader& in, const StoredMember& stored, Data& data) {
    const auto* known = std::ranges::find(savedMembers, stored.name, &SavedMember::name);
    if (known == savedMembers.end()) {
        in.take(sizeOf(stored.type));
        return;
    }
    // Checked before reading, because a wrong width would shift what follows: a float64 read as a
    // float32 leaves four bytes over.
    require(stored.type == typeOf(*known), "a member has the wrong type");
    // The pointer's type picks the matching read overload, which stores straight into the field.
    std::visit([&](auto field) { in.read(data.*field); }, known->field);
}

}  // namespace

std::string encodeSave(const Data& data) {
    Writer out;
    // One byte and four integers, 17 bytes in all. decodeSave accepts whatever stands in the first
    // two integers but insists on the 1 and the 0.
    out.putAll(Record::header, rootId, -1, 1, 0);
    out.putAll(Record::library, libraryId, libraryName);
    // The braces refuse a narrowing conversion unless the constant fits, so the count is checked
    // when this is compiled.
    out.putAll(Record::classWithMembersAndTypes, rootId, className, std::int32_t{savedMembers.size()});
    for (const SavedMember& member : savedMembers) out.put(member.name);
    out.bytes.append(savedMembers.size(), primitiveMember);
    for (const SavedMember& member : savedMembers) out.put(typeOf(member));
    out.put(libraryId);
    for (const SavedMember& member : savedMembers) {
        std::visit([&](auto field) { out.put(data.*field); }, member.field);
    }
    out.put(Record::messageEnd);
    return std::move(out.bytes);
}

std::optional<Data> decodeSave(std::string_view bytes) {
    Reader in(bytes);
    require(in.record() == Record::header, "the header is missing");
    in.int32();  // The root's identifier and the header's: any will do.
    in.int32();
    require(in.int32() == 1 && in.int32() == 0, "the format's version is unknown");

    Record record = in.record();
    // Library records may be absent or repeated; their content is read just to get past them.
    for (; record == Record::library; record = in.record()) {
        in.int32();
        in.text();
    }
    if (record != Record::classWithMembersAndTypes) return std::nullopt;
    in.int32();
    if (in.text() != className) return std::nullopt;

    const std::vector<StoredMember> members = readMemberList(in);
    in.int32();  // The library's identifier again.
    // Starts zeroed, so a member missing from an older or shorter list keeps false or 0. If a name
    // is stored twice, the later value stays.
    Data data;
    for (const StoredMember& member : members) readValue(in, member, data);
    // Finding the mark here confirms that the values ended where the description said. Bytes after
    // it are not looked at.
    require(in.record() == Record::messageEnd, "the end mark is missing");
    return data;
}

}  // namespace velarion

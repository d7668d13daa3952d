/*
 * Turns the bytes of a stored list or dictionary into Values, or into nothing at the first broken
 * rule. ReadList and ReadDictionary make a Reader; its Message parses the whole stream while being
 * constructed, and only then does List or Dictionary look objects up by id. Failed checks throw
 * Malformed, which the two entry points turn into an empty result. Names and texts stay views into
 * the caller's bytes until BuildText copies them, so the bytes must outlive the Reader.
 */
#include <algorithm>
#include <cstring>
#include <span>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

// A message is read in two passes. The first cuts it into objects that point into the bytes and follows no reference.
// The second walks those objects along the caller's Type, so a cycle cannot trap it and no other type is ever built.

namespace vermel::nrbf {
namespace {

// Bounds the recursion from TakeObject through TakeSlots and back, so that deep nesting cannot
// exhaust the stack. Top-level objects have depth 0, so 17 levels pass.
constexpr int MAX_DEPTH = 16;
constexpr int MAX_MEMBERS = 64;
/// A run of nulls or a much-shared text stands for more than its bytes; this caps both against the message's size.
constexpr size_t MAX_VALUES_PER_BYTE = 4;
constexpr size_t MAX_TEXT_PER_BYTE = 64;

// Carries no detail: callers learn only that the message did not read.
struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed();
}

// Compares before it subtracts, because an unsigned budget would wrap round to a huge one.
void Spend(size_t& budget, size_t amount) {
    Require(amount <= budget);
    budget -= amount;
}

// Stays a bare id during the first pass, since the object it names may come later in the stream.
struct Reference {
    int id;
};

/// A member or an element as the stream has it.
using Slot = std::variant<std::monostate, bool, int, float, Reference>;

// The match is exact: an int does not read as a float, and a null, held as monostate, matches no
// requested value type and fails the message.
template <class T>
T As(const Slot& slot) {
    Require(std::holds_alternative<T>(slot));
    return std::get<T>(slot);
}

// The two vectors run in parallel. A member type of None means that the value arrives as a record
// of its own.
struct Class {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<PrimitiveType> memberTypes;
};

// Texts use only `text`, arrays only `slots`, and records `type` and `slots`. `type` points into
// Message's class map.
struct Object {
    enum class Kind { Text, Array, Record };

    Kind kind;
    std::string_view text;
    const Class* type = nullptr;
    std::vector<Slot> slots;

    // For records only, as `type` is null otherwise. TakeRecord has made sure that there is a slot
    // for each member name, so the index is in range.
    const Slot& Member(std::string_view name) const {
        const auto found = std::ranges::find(type->memberNames, name);
        Require(found != type->memberNames.end());
        return slots[found - type->memberNames.begin()];
    }
};

/// The first pass: the objects of one message, by id.
class Message {
public:
    // A message of 100 bytes may fill 400 slots. Reading stops at MessageEnd, so the zeros that
    // the writer leaves after it are ignored.
    explicit Message(std::string_view bytes) : _rest(bytes), _valueBudget(bytes.size() * MAX_VALUES_PER_BYTE) {
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader);
        _root = Reference{Take<int>()};
        Take<int>();  // The header's id.
        Require(Take<int>() == MAJOR_VERSION && Take<int>() == MINOR_VERSION);
        for (RecordType type; (type = TakeRecordType()) != RecordType::MessageEnd;) TakeObject(type, 0);
    }

    // Compares only the start of the name, because the generic arguments follow it in brackets.
    // Wrong element types show up later, when Build meets the slots.
    const Object& Root(std::string_view className) const {
        const Object& root = Follow(_root, Object::Kind::Record);
        Require(root.type->name.starts_with(className));
        return root;
    }

    // Fails on a null, a bare number, an unknown id or an object of another kind. The result lives
    // as long as the Message.
    const Object& Follow(const Slot& slot, Object::Kind kind) const {
        const auto found = _objects.find(As<Reference>(slot).id);
        Require(found != _objects.end() && found->second.kind == kind);
        return found->second;
    }

private:
    // Every read of the stream comes down to this call, so its length check covers them all.
    std::string_view TakeBytes(size_t count) {
        Require(count <= _rest.size());
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    // Copies, because numbers in the stream are not aligned. An enum taken this way can hold any
    // byte, so its value must be checked before it is relied on.
    template <class T>
    T Take() {
        T number;
        std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    size_t TakeCount() {
        const int count = Take<int>();
        Require(count >= 0);
        return count;
    }

    // Decodes a length of seven bits a byte, low end first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
    // A fifth byte that still has its high bit set is refused.
    std::string_view TakeText() {
        size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const size_t byte = Take<std::uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw Malformed();
    }

    /// Skips libraries, which may precede any record: a record is known by its members.
    RecordType TakeRecordType() {
        RecordType type;
        while ((type = Take<RecordType>()) == RecordType::BinaryLibrary) {
            Take<int>();
            TakeText();
        }
        return type;
    }

    PrimitiveType TakePrimitiveType() {
        const auto type = Take<PrimitiveType>();
        // With these three alone let through, TakePrimitive can treat whatever is neither Boolean
        // nor Int32 as a Single.
        Require(type == PrimitiveType::Boolean || type == PrimitiveType::Int32 || type == PrimitiveType::Single);
        return type;
    }

    Slot TakePrimitive(PrimitiveType type) {
        // Taken as a byte and compared, since a bool copied from a byte other than 0 or 1 would
        // have no defined value.
        if (type == PrimitiveType::Boolean) return Take<std::uint8_t>() != 0;
        if (type == PrimitiveType::Int32) return Take<int>();
        return Take<float>();
    }

    // Reads whatever follows a type code, if only to leave the stream at the right place. Just a
    // bare primitive gives something other than None.
    PrimitiveType TakeTypeDetail(BinaryType type) {
        Require(type <= BinaryType::PrimitiveArray);
        if (type == BinaryType::Primitive) return TakePrimitiveType();
        if (type == BinaryType::PrimitiveArray) TakePrimitiveType();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
        if (type == BinaryType::Class) Take<int>();  // The library's id.
        return PrimitiveType::None;
    }

    // Either finds the class that an earlier object described or reads a new description and keeps
    // it under this object's id. The reference stays good as classes are added, because std::map
    // does not move its nodes.
    const Class& TakeClass(int id, RecordType recordType) {
        if (recordType == RecordType::ClassWithId) {
            const auto found = _classes.find(Take<int>());
            Require(found != _classes.end());
            return found->second;
        }

        Class type{TakeText()};
        const size_t count = TakeCount();
        Require(count <= MAX_MEMBERS);
        for (size_t i = 0; i < count; ++i) type.memberNames.push_back(TakeText());
        // The one-byte codes stand together, with their details after them. For a String and an
        // Int32 member the codes are 1 and 0, and the only detail is the byte 8.
        for (const char code : TakeBytes(count)) type.memberTypes.push_back(TakeTypeDetail(BinaryType(code)));
        if (recordType == RecordType::ClassWithMembersAndTypes) Take<int>();  // The library's id.

        const auto [stored, isNew] = _classes.emplace(id, std::move(type));
        Require(isNew);
        return stored->second;
    }

    /// Appends one value, or a run of nulls.
    void TakeSlots(std::vector<Slot>& slots, PrimitiveType declared, int depth) {
        // Starts as monostate, which is how a null is kept.
        Slot slot;
        size_t count = 1;
        if (declared != PrimitiveType::None) {
            slot = TakePrimitive(declared);
        } else {
            switch (const RecordType type = TakeRecordType()) {
                case RecordType::ObjectNull: break;
                case RecordType::ObjectNullMultiple256: count = Take<std::uint8_t>(); break;
                case RecordType::ObjectNullMultiple: count = TakeCount(); break;
                case RecordType::MemberPrimitiveTyped: slot = TakePrimitive(TakePrimitiveType()); break;
                case RecordType::MemberReference: slot = Reference{Take<int>()}; break;
                // A nested object goes into `_objects` too, so its slot looks just like one filled
                // by MemberReference.
                default: slot = TakeObject(type, depth + 1);
            }
        }
        // Paid before the insert: a few bytes can claim a run of two billion nulls, which must
        // fail before memory is taken for it.
        Spend(_valueBudget, count);
        slots.insert(slots.end(), count, slot);
    }

    Object TakeRecord(const Class& type, int depth) {
        Object record{.kind = Object::Kind::Record, .type = &type};
        std::vector<Slot>& slots = record.slots;
        while (slots.size() < type.memberTypes.size()) TakeSlots(slots, type.memberTypes[slots.size()], depth);
        // A run of nulls can overshoot: two filled slots and a run of two make four, which a class
        // of three members refuses.
        Require(slots.size() == type.memberTypes.size());
        return record;
    }

    Object TakeArray(RecordType type, int depth) {
        if (type == RecordType::BinaryArray)
            Require(Take<std::uint8_t>() == SINGLE_DIMENSION_ARRAY && Take<int>() == 1);
        const size_t length = TakeCount();
        PrimitiveType element = PrimitiveType::None;
        // The element type comes after the length, and only these two array records state one. In
        // the others each element is a record.
        if (type == RecordType::BinaryArray) element = TakeTypeDetail(Take<BinaryType>());
        if (type == RecordType::ArraySinglePrimitive) element = TakePrimitiveType();

        // Grows as elements arrive: the stated length is not trusted with an allocation.
        Object array{Object::Kind::Array};
        while (array.slots.size() < length) TakeSlots(array.slots, element, depth);
        Require(array.slots.size() == length);
        return array;
    }

    // Reads one object with all that is nested in it, stores it and returns its id. Nested objects
    // are therefore stored before the one that holds them.
    Reference TakeObject(RecordType type, int depth) {
        Require(depth <= MAX_DEPTH);
        const int id = Take<int>();
        Object object{Object::Kind::Text};
        switch (type) {
            case RecordType::BinaryObjectString: object.text = TakeText(); break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: object = TakeRecord(TakeClass(id, type), depth); break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: object = TakeArray(type, depth); break;
            default: throw Malformed();
        }
        // A second object with the same id fails the message, since references to it would be
        // ambiguous.
        Require(_objects.emplace(id, std::move(object)).second);
        return {id};
    }

    std::string_view _rest;
    size_t _valueBudget;
    Slot _root;
    // Keyed by the id of the object that described the class. Objects keep pointers to these
    // entries, so none may be erased.
    std::map<int, Class> _classes;
    std::map<int, Object> _objects;
};

/// The second pass: the values of a message's root collection.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _message(bytes), _textBudget(bytes.size() * MAX_TEXT_PER_BYTE) {}

    Values List(const Type& element) {
        const Object& list = _message.Root(LIST_CLASS);
        const std::vector<Slot>& items = _message.Follow(list.Member("_items"), Object::Kind::Array).slots;
        // The array is the list's capacity; only its start is in use.
        const int size = As<int>(list.Member("_size"));
        // `first` requires a size within the array. With a capacity of 4 and a size of 3, the last
        // slot may be null, and building it would fail.
        Require(size >= 0 && std::cmp_less_equal(size, items.size()));
        return BuildAll(element, std::span(items).first(size));
    }

    Values Dictionary(const Type& pair) {
        const Object& dictionary = _message.Root(DICTIONARY_CLASS);
        // Must come before the lookup of KeyValuePairs: an empty dictionary is written without
        // that member, and Member would throw.
        if (As<int>(dictionary.Member("HashSize")) == 0) return {};
        return BuildAll(pair, _message.Follow(dictionary.Member("KeyValuePairs"), Object::Kind::Array).slots);
    }

private:
    Values BuildAll(const Type& type, std::span<const Slot> slots) {
        Values values;
        for (const Slot& slot : slots) values.push_back(Build(type, slot));
        return values;
    }

    // Recurses along the Type, so the nesting of the Type, not of the message, decides where it
    // ends.
    Value Build(const Type& type, const Slot& slot) {
        switch (type.kind) {
            case Type::Kind::Bool: return {As<bool>(slot)};
            case Type::Kind::Int: return {As<int>(slot)};
            case Type::Kind::Float: return {As<float>(slot)};
            case Type::Kind::Text: return BuildText(_message.Follow(slot, Object::Kind::Text).text);
            case Type::Kind::Record: return BuildRecord(type, _message.Follow(slot, Object::Kind::Record));
        }
        throw Malformed();
    }

    Value BuildText(std::string_view text) {
        // Charged for each copy, not each text: in a message of 100 bytes the budget is 6400, so a
        // shared text of 50 bytes can be built 128 times.
        Spend(_textBudget, text.size());
        return {std::string(text)};
    }

    // Looks members up by name and gives them in the Type's order. The stream may order them
    // otherwise or hold more, but a missing one fails.
    Value BuildRecord(const Type& type, const Object& record) {
        Values members;
        for (size_t i = 0; i < type.memberNames.size(); ++i) {
            members.push_back(Build(type.memberTypes[i], record.Member(type.memberNames[i])));
        }
        return {std::move(members)};
    }

    Message _message;
    size_t _textBudget;
};

}  // namespace

// The try covers the parsing in the constructor as well as the walk. Only Malformed is caught, so
// running out of memory still reaches the caller. The values own their texts and do not depend on
// `bytes`.
std::optional<Values> ReadList(std::string_view bytes, const Type& element) try {
    return Reader(bytes).List(element);
} catch (const Malformed&) {
    return std::nullopt;
}

std::optional<Values> ReadDictionary(std::string_view bytes, const Type& pair) try {
    return Reader(bytes).Dictionary(pair);
} catch (const Malformed&) {
    return std::nullopt;
}

}  // namespace vermel::nrbf

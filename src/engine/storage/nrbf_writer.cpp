/*
 * Builds the messages for lists and dictionaries in a single forward pass. WriteList and
 * WriteDictionary describe the collection's class, then drive a Writer in stream order: header and
 * libraries on construction, the root object, its members' values, the objects it refers to, and
 * Finish. Objects and libraries draw ids from one counter, and the ids of referenced objects are
 * reserved before the root is written. Each Value must match its Type, or std::get throws.
 */
#include <algorithm>
#include <span>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace vermel::nrbf {
namespace {

constexpr size_t MIN_BUFFER_SIZE = 256;

/// "Class[[A],[B, Library]]"
std::string GenericName(std::string_view className, std::span<const Type> arguments) {
    std::string name(className);
    for (const Type& argument : arguments) {
        // Tells the first argument by its address, because equal types may appear twice.
        // System.String and System.Int32 give "[[System.String],[System.Int32]]". At least one
        // argument is needed to open the outer bracket.
        name += &argument == &arguments.front() ? "[[" : ",[";
        name += argument.library.empty() ? argument.name : argument.name + ", " + argument.library;
        name += ']';
    }
    return name + ']';
}

PrimitiveType PrimitiveOf(const Type& type) {
    switch (type.kind) {
        case Type::Kind::Bool: return PrimitiveType::Boolean;
        case Type::Kind::Int: return PrimitiveType::Int32;
        case Type::Kind::Float: return PrimitiveType::Single;
        default: return PrimitiveType::None;
    }
}

/// How a class record declares one of its members.
struct Member {
    std::string name;
    Type type;
    // When set, `type` is the type of the elements.
    bool isArray = false;

    // An array of records gets the same code as a single record; PutTypeDetail marks the array
    // with "[]" after the class name.
    BinaryType Binary() const {
        if (type.kind == Type::Kind::Record) return type.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
        if (type.kind == Type::Kind::Text) return isArray ? BinaryType::StringArray : BinaryType::String;
        return isArray ? BinaryType::PrimitiveArray : BinaryType::Primitive;
    }
};

/// Writes one message, record by record.
class Writer {
public:
    /// Starts a message whose root, the next object, holds elements of the given type.
    explicit Writer(const Type& element) {
        constexpr int NO_HEADER_ID = -1;
        Put(RecordType::SerializedStreamHeader, ROOT_ID, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION);
        // Comes before any class record, because those refer to libraries by id and
        // `_libraryIds.at` throws for one not yet declared.
        DeclareLibraries(element);
    }

    // The header names this id as the root, so the collection itself must be begun with it.
    static constexpr int ROOT_ID = 1;
    // Counts on from ROOT_ID, so the first id given out is 2.
    int NewId() { return ++_lastId; }

    // Writes each argument at the width of its own type: one byte for the enums and std::uint8_t,
    // four for an int. The argument's type is thus part of the format, and a size_t passed here
    // would put eight bytes into the stream.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (Append({reinterpret_cast<const char*>(&numbers), sizeof numbers}), ...);
    }

    /// The members' values must follow.
    void BeginObject(int id, const Type& type, const std::vector<Member>& members) {
        // Only the first object of a class carries the description. Later ones name that object's
        // id instead, and their `members` are ignored.
        const auto [described, isNew] = _classIds.try_emplace(type.name, id);
        if (!isNew) return Put(RecordType::ClassWithId, id, described->second);

        const bool isSystem = type.library.empty();
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(type.name);
        Put(static_cast<int>(members.size()));
        // Three loops, because the stream wants all names, then all type codes, then all details.
        for (const Member& member : members) PutText(member.name);
        for (const Member& member : members) Put(member.Binary());
        for (const Member& member : members) PutTypeDetail(member);
        if (!isSystem) Put(_libraryIds.at(type.library));
    }

    void PutArray(int id, const Type& element, const Values& values) {
        const int length = static_cast<int>(values.size());
        // Only BinaryArray can name the class of its elements, so records need it; the shorter
        // array records serve texts and numbers.
        if (element.kind == Type::Kind::Record) {
            constexpr int RANK = 1;
            const Member declared{.type = element};
            Put(RecordType::BinaryArray, id, SINGLE_DIMENSION_ARRAY, RANK, length, declared.Binary());
            PutTypeDetail(declared);
        } else if (element.kind == Type::Kind::Text) {
            Put(RecordType::ArraySingleString, id, length);
        } else {
            Put(RecordType::ArraySinglePrimitive, id, length, PrimitiveOf(element));
        }
        for (const Value& value : values) PutValue(element, value);
    }

    // The end marker goes in first, so that `_bufferSize` already covers it and the resize only
    // adds zeros, never cuts. The buffer is moved out, so this must be the last call.
    std::string Finish() {
        Put(RecordType::MessageEnd);
        _bytes.resize(_bufferSize);
        return std::move(_bytes);
    }

private:
    void Append(std::string_view bytes) {
        _bytes += bytes;
        // Grows like a doubling buffer: passing 256 bytes makes it 512. One long append can
        // outgrow that: 1000 bytes after the first 10 make it 1010.
        if (_bytes.size() > _bufferSize) _bufferSize = std::max({_bytes.size(), MIN_BUFFER_SIZE, 2 * _bufferSize});
    }

    /// The length comes first, seven bits a byte from the low end.
    void PutText(std::string_view text) {
        size_t length = text.size();
        // The cast keeps the low eight bits, and the high bit says that more follow. A length of
        // 200 becomes 0xC8 0x01.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        Append(text);
    }

    // Goes through nested members too and declares each library once. These ids are taken during
    // construction, so with one library it gets 2 and the list's array gets 3.
    void DeclareLibraries(const Type& type) {
        if (!type.library.empty() && !_libraryIds.contains(type.library)) {
            Put(RecordType::BinaryLibrary, _libraryIds[type.library] = NewId());
            PutText(type.library);
        }
        for (const Type& member : type.memberTypes) DeclareLibraries(member);
    }

    void PutTypeDetail(const Member& member) {
        const Type& type = member.type;
        if (type.kind == Type::Kind::Record) {
            PutText(member.isArray ? type.name + "[]" : type.name);
            if (!type.library.empty()) Put(_libraryIds.at(type.library));
        } else if (type.kind != Type::Kind::Text) {
            Put(PrimitiveOf(type));
        }
    }

    void PutValue(const Type& type, const Value& value) {
        switch (type.kind) {
            case Type::Kind::Bool: return Put(std::get<bool>(value.data));
            case Type::Kind::Int: return Put(std::get<int>(value.data));
            case Type::Kind::Float: return Put(std::get<float>(value.data));
            case Type::Kind::Text:
                // Each text is written out under a fresh id, even when an equal one came before.
                Put(RecordType::BinaryObjectString, NewId());
                return PutText(std::get<std::string>(value.data));
            case Type::Kind::Record: return PutRecord(type, value);
        }
    }

    void PutRecord(const Type& type, const Value& value) {
        std::vector<Member> members;
        // BeginObject needs the members only for the first record of a class, so later ones are
        // spared the copying.
        if (!_classIds.contains(type.name)) {
            for (size_t i = 0; i < type.memberNames.size(); ++i) {
                members.push_back({type.memberNames[i], type.memberTypes[i]});
            }
        }
        // An object that nothing refers to takes a negative id.
        BeginObject(-NewId(), type, members);
        // Follows the declared order of the members, since the values carry no names in the
        // stream.
        for (size_t i = 0; i < type.memberTypes.size(); ++i) PutValue(type.memberTypes[i], value.Member(i));
    }

    std::string _bytes;
    size_t _bufferSize = 0;
    int _lastId = ROOT_ID;
    // Class name to the id of the object that described it, which is negative for a record written
    // by PutRecord.
    std::map<std::string, int> _classIds;
    std::map<std::string, int> _libraryIds;
};

}  // namespace

// The pair has no library of its own and is written as a system class. Its arguments' libraries
// appear inside its name and are still declared, because DeclareLibraries reaches them through the
// member types.
Type PairType(const Type& key, const Type& value) {
    const std::vector<Type> members{key, value};
    return {Type::Kind::Record, GenericName(PAIR_CLASS, members), "", {"key", "value"}, members};
}

std::string WriteList(const Type& element, const Values& elements) {
    const Type list{Type::Kind::Record, GenericName(LIST_CLASS, {&element, 1})};
    const Type integer = Codec<int>::Describe();
    const int count = static_cast<int>(elements.size());

    Writer writer(element);
    const int itemsId = writer.NewId();
    writer.BeginObject(Writer::ROOT_ID, list, {{"_items", element, true}, {"_size", integer}, {"_version", integer}});
    // The values of the three members in declared order. Three elements without a library give the
    // code 9, the id 2, then 3 and 3; the count serves as `_version` too.
    writer.Put(RecordType::MemberReference, itemsId, count, count);
    writer.PutArray(itemsId, element, elements);
    return writer.Finish();
}

// The pair's first member type must be the key's, as the comparer is named after it.
std::string WriteDictionary(const Type& pair, const Values& pairs) {
    const Type dictionary{Type::Kind::Record, GenericName(DICTIONARY_CLASS, pair.memberTypes)};
    const Type comparer{Type::Kind::Record, GenericName(COMPARER_CLASS, {&pair.memberTypes.front(), 1})};
    const Type integer = Codec<int>::Describe();
    // Serves as the modification counter and as the size of the bucket table.
    const int count = static_cast<int>(pairs.size());

    std::vector<Member> members{{"Version", integer}, {"Comparer", comparer}, {"HashSize", integer}};
    // Left out when there are no pairs; the reader checks HashSize before it asks for this member.
    if (count > 0) members.push_back({"KeyValuePairs", pair, true});

    Writer writer(pair);
    const int comparerId = writer.NewId();
    const int pairsId = writer.NewId();
    writer.BeginObject(Writer::ROOT_ID, dictionary, members);
    // Version, the reference to the comparer and HashSize, in the order of `members`; the
    // reference to the pairs must come last.
    writer.Put(count, RecordType::MemberReference, comparerId, count);
    if (count > 0) writer.Put(RecordType::MemberReference, pairsId);
    // Has no members, so the record is complete without any values after it.
    writer.BeginObject(comparerId, comparer, {});
    if (count > 0) writer.PutArray(pairsId, pair, pairs);
    return writer.Finish();
}

}  // namespace vermel::nrbf

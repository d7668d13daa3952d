/*
 * Checks the reader and writer of .NET's binary serialization format for lists and dictionaries.
 * Small helpers build messages byte by byte, so known layouts, hostile inputs and cut messages can
 * be compared with what Read and Write do. Read gives an empty optional for a message it refuses,
 * and the tests rely on that instead of exceptions. The fuzz tests at the end damage written
 * messages and demand that whatever is still accepted survives another round trip.
 */
#include "engine/storage/nrbf.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <random>

#include <gtest/gtest.h>

namespace vermel {
namespace {

struct Switch {
    bool isOn;
    bool operator==(const Switch&) const = default;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template. The member names and types in Describe, the values in Pack and the
// index in Unpack must keep the same order.
template <>
struct nrbf::Codec<Switch> {
    static Type Describe() { return {Type::Kind::Record, "Switch", "Game", {"IsOn"}, {Codec<bool>::Describe()}}; }
    static Value Pack(const Switch& value) { return {Values{{value.isOn}}}; }
    static Switch Unpack(const Value& value) { return {Codec<bool>::Unpack(value.Member(0))}; }
};

namespace {

using Scores = std::map<std::string, int>;
using Switches = std::map<int, Switch>;
using Nested = std::map<int, std::pair<int, bool>>;
using Texts = std::vector<std::string>;

// Messages spelt out by hand, so that the reader and the writer cannot agree on a mistake.
std::string Bytes(std::initializer_list<char> bytes) {
    // Built from a list and not from a literal, because a literal would end at its first zero
    // byte.
    return bytes;
}
std::string Int(int number) {
    // Lowest byte first: 273 becomes 17, 1, 0, 0, and -1 becomes four bytes of 255.
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}
std::string Text(const std::string& text) {
    const size_t size = text.size();
    // The length goes before the text, seven bits at a time with the low ones first, and a set top
    // bit says that another byte follows: 200 becomes 200, 1. Two length bytes reach up to 16383,
    // so longer texts must not be passed in.
    return (size < 128 ? Bytes({char(size)}) : Bytes({char(size | 128), char(size >> 7)})) + text;
}
std::string Message(const std::string& records) {
    // The header names object 1 as the root, so the records must define an object with that
    // number. Record 11 ends the message.
    return Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Bytes({11});
}
/// A list of texts whose array, object 2, must follow.
std::string TextList(int size) {
    // Record 4 describes a class along with its values: three member names, their kinds (a text
    // array and two 32-bit integers), then a reference to object 2, the size and a version. The
    // odd library name shows that the reader does not insist on a particular one.
    return Bytes({4}) + Int(1) + Text("System.Collections.Generic.List`1[[System.String, any library]]") + Int(3) +
           Text("_items") + Text("_size") + Text("_version") + Bytes({6, 0, 0, 8, 8, 9}) + Int(2) + Int(size) + Int(9);
}
std::string TextArray(int length) {
    // Gives just the head of the array; the caller must append records for its elements.
    return Bytes({17}) + Int(2) + Int(length);
}
std::string Repeat(int count, const std::function<std::string(int)>& piece) {
    std::string all;
    for (int i = 0; i < count; ++i) all += piece(i);
    return all;
}

template <class Collection>
void ExpectRoundTrip(const Collection& collection) {
    // Comparing the optional with a collection also fails if Read refuses the message.
    EXPECT_EQ(nrbf::Read<Collection>(nrbf::Write(collection)), collection);
    EXPECT_EQ(nrbf::Read<Collection>(nrbf::Write(Collection())), Collection());
}

TEST(Nrbf, EveryShapeComesBack) {
    // 20000 letters need a third length byte, which the Text helper cannot write.
    ExpectRoundTrip(Scores{{"", INT_MIN}, {"麺", 2}, {std::string(20000, 'x'), 3}});
    ExpectRoundTrip(Switches{{1, {true}}, {-5, {false}}});
    ExpectRoundTrip(Nested{{273, {9, false}}, {274, {272, true}}});
    ExpectRoundTrip(Texts{"a", "", "a"});
    ExpectRoundTrip(std::vector<float>{0.1f, -3});
    ExpectRoundTrip(std::vector<bool>{true, false});
    ExpectRoundTrip(std::vector<Switch>{{true}, {false}});
}

TEST(Nrbf, WritesADictionaryRecordByRecord) {
    const std::string generic = "System.Collections.Generic.";
    const std::string arguments = "`2[[System.Int32],[Switch, Game]]";
    const std::string comparer = generic + "GenericEqualityComparer`1[[System.Int32]]";
    const std::string pair = generic + "KeyValuePair" + arguments;

    // Record 12 gives the library the number 2, which the Switch records below refer to.
    std::string records = Bytes({12}) + Int(2) + Text("Game");
    records += Bytes({4}) + Int(1) + Text(generic + "Dictionary" + arguments) + Int(4);
    records += Text("Version") + Text("Comparer") + Text("HashSize") + Text("KeyValuePairs");
    // The four member kinds come first and their details after them: 8 for an integer, a class
    // name for an object.
    records += Bytes({0, 3, 0, 3, 8}) + Text(comparer) + Bytes({8}) + Text(pair + "[]");
    records += Int(2) + Bytes({9}) + Int(3) + Int(2) + Bytes({9}) + Int(4);
    records += Bytes({4}) + Int(3) + Text(comparer) + Int(0);
    // Record 7 is the general array: object 4, one dimension, two elements, with the pair type as
    // element type.
    records += Bytes({7}) + Int(4) + Bytes({0}) + Int(1) + Int(2) + Bytes({3}) + Text(pair);
    // The first pair and the first Switch carry their full description, under the numbers -5 and
    // -6.
    records += Bytes({4}) + Int(-5) + Text(pair) + Int(2) + Text("key") + Text("value");
    records += Bytes({0, 4, 8}) + Text("Switch") + Int(2) + Int(70);
    records += Bytes({5}) + Int(-6) + Text("Switch") + Int(1) + Text("IsOn") + Bytes({0, 1}) + Int(2) + Bytes({1});
    // Record 1 reuses an earlier description: pair -7 is laid out like -5, and Switch -8 like -6.
    records += Bytes({1}) + Int(-7) + Int(-5) + Int(80) + Bytes({1}) + Int(-8) + Int(-6) + Bytes({0});
    std::string expected = Message(records);
    // Zero bytes fill the message up behind its end record, here to 1024 and for the empty list
    // below to 256.
    expected.resize(1024);

    EXPECT_EQ(nrbf::Write(Switches{{70, {true}}, {80, {false}}}), expected);
    // An empty dictionary leaves this member out altogether instead of pointing to an empty array.
    EXPECT_EQ(nrbf::Write(Switches()).find("KeyValuePairs"), std::string::npos);
    EXPECT_EQ(nrbf::Write(std::vector<int>()).size(), 256u);
}

TEST(Nrbf, ReadsSharedTextsAndSpareCapacity) {
    // One text, one reference back to it, and record 13 for a run of two nulls fill the four
    // places; the list's size of 2 cuts the nulls off.
    const std::string items = Bytes({6}) + Int(3) + Text("udon") + Bytes({9}) + Int(3) + Bytes({13, 2});
    EXPECT_EQ(nrbf::Read<Texts>(Message(TextList(2) + TextArray(4) + items)), (Texts{"udon", "udon"}));
}

TEST(Nrbf, RefusesOtherShapesAndCutMessages) {
    const std::string bytes = nrbf::Write(Nested{{1, {2, true}}});
    EXPECT_FALSE(nrbf::Read<Switches>(bytes));
    EXPECT_FALSE(nrbf::Read<Scores>(bytes));
    EXPECT_FALSE(nrbf::Read<Texts>(bytes));
    // The last byte that is not zero is the end record, so even the longest piece tried lacks it.
    // Cuts within the padding are not tried.
    for (size_t size = 0; size <= bytes.find_last_not_of('\0'); ++size) {
        ASSERT_FALSE(nrbf::Read<Nested>(bytes.substr(0, size))) << size;
    }
}

TEST(Nrbf, RefusesHostileMessages) {
    const std::string longText = Bytes({6}) + Int(3) + Text(std::string(16000, 'x'));
    // Each case is small but claims or implies much more, or contradicts itself. The nulls take a
    // few bytes to announce 2147483647 elements, the nesting would exhaust the stack of a
    // recursive reader, and 5000 references to one text of 16000 letters would unfold to 80
    // million bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"two billion nulls", TextList(0) + TextArray(INT_MAX) + Bytes({14}) + Int(INT_MAX)},
        {"a negative length", TextList(0) + TextArray(-1)},
        {"a size beyond the array", TextList(1) + TextArray(0)},
        {"an array that holds itself", TextList(1) + TextArray(1) + Bytes({9}) + Int(2)},
        {"a dangling reference", TextList(1) + TextArray(1) + Bytes({9}) + Int(77)},
        {"endless nesting", TextList(0) + Repeat(200000, [](int i) { return Bytes({16}) + Int(i + 2) + Int(1); })},
        {"one text shared without end",
         TextList(5000) + TextArray(5000) + Repeat(5000, [](int) { return Bytes({9}) + Int(3); }) + longText},
    };
    for (const auto& [name, records] : cases) EXPECT_FALSE(nrbf::Read<Texts>(Message(records))) << name;
}

// Applies one random change in place. The bytes must not be empty, since the position is taken
// modulo their size.
void Mutate(std::string& bytes, std::mt19937& random) {
    constexpr int EDGE_NUMBERS[] = {0, 1, 2, 3, 4, -1, -5, 255, 1 << 20, INT_MAX, INT_MIN};
    constexpr int RECORD_TYPE_COUNT = 18;
    const size_t at = random() % bytes.size();
    switch (random() % 5) {
        case 0: bytes[at] = char(random()); break;
        case 1: bytes[at] = char(random() % RECORD_TYPE_COUNT); break;
        // Near the end fewer than four bytes are left to replace, so the message grows.
        case 2: bytes.replace(at, 4, Int(EDGE_NUMBERS[random() % std::size(EDGE_NUMBERS)])); break;
        // Starting at the next byte keeps at least one, so that another change can follow.
        case 3: bytes.erase(at + 1, random() % 16); break;
        default: bytes.insert(at, bytes.substr(random() % bytes.size(), 40));
    }
}

template <class Collection>
void Fuzz(const Collection& sample, int count) {
    std::string message = nrbf::Write(sample);
    // Without its padding, the damage falls on bytes that carry meaning.
    message.resize(message.find_last_not_of('\0') + 1);
    // The fixed seed makes a failing input come up again on the next run.
    std::mt19937 random(1);
    int accepted = 0;
    for (int i = 0; i < count; ++i) {
        std::string bytes = message;
        for (int changes = 1 + random() % 4; changes > 0; --changes) Mutate(bytes, random);
        // A block of the exact size lets the address sanitizer see a read one byte too far.
        const std::vector<char> block(bytes.begin(), bytes.end());
        if (const auto read = nrbf::Read<Collection>({block.data(), block.size()})) {
            ++accepted;
            // Compares with ==, so a sample with floating-point members could fail here once
            // damage produced a NaN, which never equals itself.
            ASSERT_EQ(nrbf::Read<Collection>(nrbf::Write(*read)), read);
        }
    }
    EXPECT_GT(accepted, 0) << "the damage never gets past the first checks";
    EXPECT_LT(accepted, count);
}

// Set VERMEL_FUZZ_INPUTS for a long run under the sanitizers.
TEST(Nrbf, SurvivesRandomDamage) {
    const char* wanted = std::getenv("VERMEL_FUZZ_INPUTS");
    // The inputs are shared among five samples, 2000 each by default. A setting below 5 leaves
    // none, and then Fuzz fails because nothing was accepted.
    const int each = (wanted ? std::atoi(wanted) : 10000) / 5;
    Fuzz(Scores{{"1", 5}, {"two", 6}}, each);
    Fuzz(Switches{{1, {true}}, {2, {false}}, {3, {true}}}, each);
    Fuzz(Nested{{273, {9, false}}, {274, {1, true}}, {275, {4, true}}}, each);
    Fuzz(Texts{"a", "bc", "def"}, each);
    Fuzz(std::vector<int>{1, 2, 3}, each);
}

}  // namespace
}  // namespace vermel

/*
 * Pins down the text stored for bools, decimals, lists and dates, and what loads when that text
 * does not decode. The tests look at the raw text through Prefs as well as the decoded value, so a
 * change of format fails even if saving and loading still agree. The time zone belongs to the
 * whole process, so the fixture restores it.
 */
#include "save/prefs_utility.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace vermel {
namespace {

/// Starts with an empty store in universal time, and puts the zone back afterwards.
class PrefsUtilityTest : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, as the pointer from getenv may not outlive the setenv that
        // follows.
        if (const char* zone = std::getenv("TZ")) _zone = zone;
        MoveTo("UTC0");
        Prefs::Close();
    }
    void TearDown() override {
        _zone ? setenv("TZ", _zone->c_str(), 1) : unsetenv("TZ");
        Prefs::Close();
    }
    static void MoveTo(const char* zone) { setenv("TZ", zone, 1); }

    // Empty when TZ was not set, in which case TearDown removes it again.
    std::optional<std::string> _zone;
};

TEST_F(PrefsUtilityTest, ABoolIsItsKeyOrEmptyAndTheDefaultOnlyServesAMissingKey) {
    EXPECT_TRUE(PrefsUtility::Load("FLAG", true));
    PrefsUtility::Save("FLAG", true);
    EXPECT_EQ(Prefs::GetString("FLAG"), "FLAG");
    EXPECT_TRUE(PrefsUtility::Load("FLAG", false));
    PrefsUtility::Save("FLAG", false);
    // False is stored as an empty text, which is not the same as a missing key: the default of
    // true is not used below.
    EXPECT_EQ(Prefs::GetString("FLAG", "missing"), "");
    EXPECT_FALSE(PrefsUtility::Load("FLAG", true));
}

TEST_F(PrefsUtilityTest, TextsDecimalsAndListsComeBack) {
    // A string literal converts to bool more readily than to std::string, so an overload for bool
    // could take it.
    PrefsUtility::Save("text", "a literal is no bool");
    PrefsUtility::Save("decimal", Decimal{-1234567890.1234567L});
    PrefsUtility::SaveList("list", std::vector{3, 1, 2});
    EXPECT_EQ(PrefsUtility::Load("text", ""), "a literal is no bool");
    EXPECT_EQ(Prefs::GetString("decimal"), "-1234567890.1234567");
    EXPECT_EQ(PrefsUtility::Load("decimal", Decimal()).value, -1234567890.1234567L);
    EXPECT_EQ(PrefsUtility::LoadList<int>("list"), (std::vector{3, 1, 2}));
}

TEST_F(PrefsUtilityTest, ADateIsStoredInUniversalTicksAndFollowsTheZone) {
    // 2000 began 730,119 days after the year 1.
    constexpr std::int64_t YEAR_2000 = 730119 * 864'000'000'000;
    // POSIX zones count westwards, so EAST-9 is nine hours ahead and 9:00 there is midnight in
    // universal time. The top bit of the stored number marks a local date.
    MoveTo("EAST-9");
    PrefsUtility::Save("date", DateTime(2000, 1, 1, 9));
    EXPECT_EQ(Prefs::GetString("date"), std::to_string(INT64_MIN + YEAR_2000));
    // WEST5 is five hours behind, so the same moment reads 19:00 on the day before.
    MoveTo("WEST5");
    EXPECT_EQ(PrefsUtility::Load("date", DateTime()).ToText(), "1999-12-31 19:00:00");

    for (const std::int64_t kind : {0ll, 1ll << 62}) {
        Prefs::SetString("date", std::to_string(kind + YEAR_2000));
        EXPECT_EQ(PrefsUtility::Load("date", DateTime()).ToText(), "2000-01-01 00:00:00") << "only local dates shift";
    }

    // One hour ahead, with summer time from the last Sunday of March to that of October. The dates
    // fall in winter, in summer and at the very start of the calendar, one with a fraction of
    // seven digits.
    MoveTo("WINTER-1SUMMER,M3.5.0,M10.5.0/3");
    for (const DateTime date :
         {DateTime(1, 1, 1), DateTime(2024, 1, 15), DateTime(2024, 7, 15).AddSeconds(0.1234567)}) {
        PrefsUtility::Save("date", date);
        EXPECT_EQ(PrefsUtility::Load("date", DateTime()), date) << date.ToText();
    }
}

TEST_F(PrefsUtilityTest, ATextThatDoesNotDecodeLoadsAsTheDefault) {
    const DateTime fallback(2000, 1, 1);
    // A valid encoding of a list, which is neither a date nor a dictionary.
    const std::string otherRoot = PrefsUtility::Serialize(std::vector{1});
    // Among these, twenty nines overflow 64 bits, and 4611686018427387903 ticks would lie beyond
    // the year 14,600.
    for (const char* text : {"", "12x", "AAAA", "99999999999999999999", "4611686018427387903", otherRoot.c_str()}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(PrefsUtility::Load("key", fallback), fallback) << text;
        EXPECT_TRUE((PrefsUtility::LoadDict<int, bool>("key").empty())) << text;
    }
}

}  // namespace
}  // namespace vermel

/*
 * Walks through the consent dialog with scripted taps and checks the two answers reported to the
 * platform. A Launch between answering and checking shows what outlives a restart. The reports are
 * taken in steps, so a test can tell which tap sent them. The last test looks instead at which
 * policy addresses get opened.
 */
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace vermel {
namespace {

using ConsentTest = GameTest;

const std::string ASK = "message NativeManager ShowGDRP\nwait 0.3\n";

TEST_F(ConsentTest, AgreeingBeforeTheSwitchesGivesBothAndEndsTheAsking) {
    // SwitchA is tapped but the page is left through Back, not Confirm, so the change does not
    // count and both reports still carry 1.
    Run("state\nreject Privacy\n" + ASK + "tap Next\ntap Next\ntap SwitchA\ntap Back\ntap Accept");
    EXPECT_EQ(TakeCalls(), (Calls{R"(["reportGDPRAnalytic",1])", R"(["reportGDPRAds",1])"}));
    Launch();
    EXPECT_EQ(Prefs::GetInt("HAVE_GDPR"), 2);
    Run(ASK + "state\nreject Accept\nreject Privacy");
}

TEST_F(ConsentTest, ARefusalIsAskedAboutOnceMoreAndCanBeTakenBackLater) {
    Run(ASK + "tap Next\ntap Next\ntap SwitchB\ntap Confirm");
    // Confirm by itself reports nothing. The two answers leave together on Accept, with the 0 of
    // SwitchB in the second.
    EXPECT_EQ(TakeCalls(), Calls{});
    Run("tap Accept");
    EXPECT_EQ(TakeCalls(), (Calls{R"(["reportGDPRAnalytic",1])", R"(["reportGDPRAds",0])"}));
    Launch();
    // After the relaunch no switch is touched, yet Confirm reports 1 for both: the page does not
    // start from the earlier refusal, and here Confirm needs no Accept after it.
    Run("tap Privacy\nwait 0.3\ntap Confirm\nstate\nreject Privacy");
    EXPECT_EQ(TakeCalls(), (Calls{R"(["reportGDPRAnalytic",1])", R"(["reportGDPRAds",1])"}));
}

TEST_F(ConsentTest, ARepeatedRequestDoesNotUndoARefusalThatIsBeingSaved) {
    // The second request falls between Confirm and Accept, when the refusal is chosen but not yet
    // reported. If it reset the switches, the last report would carry 1.
    Run(ASK + "tap Next\ntap Next\ntap SwitchB\ntap Confirm\n" + ASK + "tap Accept");
    EXPECT_EQ(TakeCalls().back(), R"(["reportGDPRAds",0])");
}

TEST_F(ConsentTest, ThePolicyLinkOpensWebAddressesOnly) {
    for (const std::string address : {"file:///etc/passwd", "https://example.org/privacy"}) {
        Launch();
        Scenes::Open("Test",
                     Data::Parse("objects: [{use: UI/Screen, children: [{use: Platform/Consent, with: {policy: '" +
                                     address + "'}}]}]",
                                 "test.yaml"),
                     false);
        Run(ASK + "tap Next\ntap OpenLink");
    }
    EXPECT_EQ(opened, Calls{"https://example.org/privacy"});
}

}  // namespace
}  // namespace vermel

/*
 * Checks when components get their callbacks and what becomes of references, routines, delayed
 * calls and messages as objects come and go. A test component writes its callbacks to a shared
 * diary and counts frames, physics steps and rings. The tests load it from inline scenes, change
 * something, run frames and compare the diary or the counts. Because the diary outlives a test, it
 * is emptied before each one, and reading it in full also clears it.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace vermel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> diary;

std::vector<std::string> TakeDiary() {
    // The exchange hands over the entries and leaves an empty diary, so a second check sees only
    // what came after the first.
    return std::exchange(diary, {});
}

class Diarist : public Component {
public:
    // What is listed here can be set in a scene and is carried over to copies. The counters are
    // left out on purpose of the copy test, which expects them to start at 0.
    void Describe(Settings& settings) override {
        settings.Add("other", other);
        settings.Add("others", others);
        settings.Add("note", note);
    }
    // These names are what delayed calls and posted messages look up.
    void Expose(Operations& operations) override {
        operations.Add("Ring", this, &Diarist::Ring);
        operations.Add("Write", this, &Diarist::Write);
    }
    void OnCreated() override { Write("created"); }
    void OnEnabled() override { Write("enabled"); }
    void OnStarted() override { Write("started"); }
    void OnDisabled() override { Write("disabled"); }
    void OnDestroyed() override { Write("destroyed"); }
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override {
        ++frames;
        // With no other set, following the empty reference throws, which gives a test a callback
        // that fails on demand.
        if (follows) other->Object();
    }

    void Write(const std::string& entry) { diary.push_back(Object().Name() + " " + entry); }
    void Ring() { ++rings; }

    Routine RingTwice() {
        co_await RingAfter(0.5f);
        co_await RingAfter(0.5f);
    }
    // A routine of its own that others can wait for, so that waiting on a nested routine is
    // covered too.
    Routine RingAfter(float seconds) {
        co_await Seconds(seconds);
        Ring();
    }
    // Switches its own object off halfway; the ring at the end would show that the routine went on
    // regardless.
    Routine SwitchOffAndRing() {
        co_await PhysicsStep();
        Object().SetActive(false);
        co_await EndOfFrame();
        Ring();
    }

    Ref<Diarist> other;
    std::vector<Ref<SceneObject>> others;
    std::string note;
    bool follows = false;
    int rings = 0, frames = 0, steps = 0;
};
REGISTER_COMPONENT(Diarist);

class LateDiarist : public Diarist {
    RunOrder Order() const override { return RunOrder::Late; }
};
REGISTER_COMPONENT(LateDiarist);

class LifecycleTest : public EngineTest {
protected:
    Diarist& LoadOne() {
        Load("objects: [{name: A, Diarist: {}}]");
        // Creation and enabling are already over here, but the start is not: it comes with the
        // first frame.
        diary.clear();
        return Find<Diarist>("A");
    }
    void SetUp() override { diary.clear(); }
};

TEST_F(LifecycleTest, CallbacksComeInFileOrderWithLateTypesLast) {
    Load(R"(objects:
      - {name: Late, LateDiarist: {}, children: [{name: A, Diarist: {}}]}
      - {name: Off, Diarist: {enabled: false}}
      - {name: Hidden, active: false, Diarist: {}})");
    // A is a child of Late and still comes first, because late types wait for all others. Off is
    // created without being enabled, and Hidden gets no callback until it is activated.
    EXPECT_THAT(TakeDiary(), ElementsAre("A created", "A enabled", "Off created", "Late created", "Late enabled"));
    Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A started", "Late started"));

    Find("Hidden").SetActive(true);
    Find("Late").SetActive(false);
    Find("Late").SetActive(true);
    Frames();
    // Activation creates and enables at once, while the start waits for the next frame. A and Late
    // started before, so switching them off and on does not start them again.
    EXPECT_THAT(TakeDiary(), ElementsAre("Hidden created", "Hidden enabled", "A disabled", "Late disabled", "A enabled",
                                         "Late enabled", "Hidden started"));
    EXPECT_EQ(Find<Diarist>("Off").frames, 0);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferencesAndEvents) {
    const Ref<Diarist> diarist = LoadOne();
    Event<> bell;
    bell.Add(diarist.Get(), [] { diary.push_back("heard"); });

    Destroy(diarist->Object());
    // The second call must change nothing: the diary below holds one destruction.
    Destroy(diarist->Object());
    bell.Raise();
    Frames();
    SceneObject::Create("Newcomer")->Add<Component>();  // Takes over the freed slots.
    bell.Raise();

    // The object lives out its frame, so it hears the first bell and even gets its start before it
    // goes. The second bell must not reach it, although its slot is in use again.
    EXPECT_THAT(TakeDiary(), ElementsAre("heard", "A started", "A disabled", "A destroyed"));
    EXPECT_FALSE(diarist);
    EXPECT_THROW(diarist->Ring(), Error);
}

TEST_F(LifecycleTest, AFailingCallbackIsReportedAndTheRestGoesOn) {
    Load("objects: [{name: A, Diarist: {}}, {name: B, Diarist: {}}]");
    Find<Diarist>("A").follows = true;
    Frames();
    EXPECT_THAT(TakeError(), HasSubstr("Diarist on \"A\": a Diarist is missing"));
    // B comes after A, so its frame shows that the error did not end the round.
    EXPECT_EQ(Find<Diarist>("B").frames, 1);
}

TEST_F(LifecycleTest, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
    Load(R"(objects:
      - {name: Outside}
      - name: Top
        Diarist: {other: Inner, others: [Inner, Outside], note: first}
        children: [{name: Inner, at: [1, 2], Diarist: {other: ..}}])");
    Find<Diarist>("Top").note = "changed";
    Find<Diarist>("Top").rings = 3;

    const auto copy = Instantiate(Find("Top"));
    const auto top = copy->Get<Diarist>();
    // References within the copied tree move to the copy's own parts, also upwards from Inner to
    // its parent; Outside is not part of the tree and stays the same object.
    EXPECT_EQ(&top->other->Object(), copy->Child(0).Get());
    EXPECT_EQ(top->other->other, top);
    EXPECT_THAT(top->others, ElementsAre(copy->Child(0), Ref(Find("Outside"))));
    EXPECT_EQ(copy->Child(0)->Position(), Vec2(1, 2));
    EXPECT_EQ(top->note, "changed");
    // The note is a described setting and is copied with its current value, whereas the rings
    // start afresh.
    EXPECT_EQ(top->rings, 0);
}

TEST_F(LifecycleTest, TimeScaleStretchesStepsAndWaitsAndAStallIsClamped) {
    Diarist& diarist = LoadOne();
    diarist.Start(diarist.RingTwice());
    Time::SetScale(0.5f);
    // At half speed 59 frames of 1/60 second make just under 0.5 scaled seconds, and the next
    // frame completes them.
    Frames(59);
    EXPECT_EQ(diarist.rings, 0);
    Frames();
    EXPECT_EQ(diarist.rings, 1);
    // Half a scaled second holds 25 steps of 0.02.
    EXPECT_EQ(diarist.steps, 25);

    Time::SetScale(0);
    // Even a wait of no length must not end while time stands still.
    diarist.Start(diarist.RingAfter(0));
    Pass(5);
    EXPECT_EQ(diarist.rings, 1);

    Time::SetScale(1);
    engine->Frame(60);
    // A frame of 60 seconds counts as 0.1, which gives 5 more steps.
    EXPECT_EQ(diarist.steps, 30);
    Pass(0.4f);
    // The zero wait has rung, and the second half of the first routine ends after 0.1 + 0.4
    // seconds, so the count goes from 1 to 3.
    EXPECT_EQ(diarist.rings, 3);
}

TEST_F(LifecycleTest, RoutinesOutliveDisablingButNotDeactivationWhileDelayedCallsOutliveBoth) {
    Diarist& diarist = LoadOne();
    diarist.Start(diarist.RingTwice());
    // This twin is stopped at once; if it ran on, the count below would be 2.
    diarist.Stop(diarist.Start(diarist.RingTwice()));
    diarist.SetEnabled(false);
    Pass(0.6f);
    EXPECT_EQ(diarist.rings, 1);

    diarist.Start(diarist.SwitchOffAndRing());
    Pass(0.1f);
    diarist.Object().SetActive(true);
    Pass(1);
    // Deactivation ended both the routine that caused it and the one still waiting for its second
    // ring, and activating the object again does not bring them back.
    EXPECT_EQ(diarist.rings, 1);

    diarist.InvokeRepeating("Ring", 0.1f, 0.2f);
    diarist.Object().SetActive(false);
    Pass(1);
    diarist.CancelInvoke("Ring");
    Pass(1);
    // In one second the call comes at 0.1, 0.3, 0.5, 0.7 and 0.9, which makes 1 + 5. The second
    // after cancelling adds nothing.
    EXPECT_EQ(diarist.rings, 6);
    EXPECT_THROW(diarist.Invoke("Unknown", 1), Error);
}

TEST_F(LifecycleTest, PostedMessagesArriveWithTheNextFrame) {
    LoadOne();
    Engine::PostMessage("A", "Write", "hello");
    Engine::PostMessage("Nobody", "Write", "lost");
    EXPECT_THAT(diary, IsEmpty());
    Frames();
    // The message is delivered before the start, and the one to an unknown object is dropped
    // without an entry.
    EXPECT_THAT(diary, ElementsAre("A hello", "A started"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAlsoUnderAMirror) {
    Load(R"(objects:
      - {name: Mirror, at: [1, 1], angle: 30, scale: [-2, 2]}
      - {name: Flipped, angle: [0, 180, 20], children: [{name: Thing, at: [3, 0, 2], angle: 10, scale: 0.5}]})");
    SceneObject& thing = Find("Thing");
    // A point away from the origin moves if position, angle, scale or mirroring changes, so one
    // comparison covers the whole pose.
    const Vec2 corner = thing.ToWorld({1, 2});
    // The half turn about the vertical axis mirrors x, so the local 3 ends up at -3 * cos 20,
    // about -2.82.
    EXPECT_NEAR(thing.Position().x, -3 * Direction(20).x, 1e-5);
    EXPECT_NEAR(Find("Flipped").EulerAngles().z, 20, 1e-4);

    // The empty reference takes the object out to the top level.
    for (const Ref<SceneObject> parent : {Ref(Find("Mirror")), Ref<SceneObject>()}) {
        thing.SetParent(parent);
        EXPECT_LT(Distance(thing.ToWorld({1, 2}), corner), 1e-4);
        EXPECT_FLOAT_EQ(thing.Z(), 2);
    }
    EXPECT_THROW(thing.SetParent(thing), Error);
}

TEST(RandomTest, IntegersLeaveOutTheUpperBoundAndSeedsRepeat) {
    RandomGenerator first(7), second(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        const int draw = first.Range(-1, 2);
        ASSERT_EQ(draw, second.Range(-1, 2));
        // The draws -1, 0 and 1 go to places 0 to 2; a 2 would make the checked access throw.
        ++counts.at(draw + 1);
    }
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(4, 4), 4);
}

}  // namespace
}  // namespace vermel

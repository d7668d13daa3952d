/*
 * Loads scenes and templates from a small project written to a temporary folder and checks how
 * settings, references, scene changes and layer rules come out. The fixture writes the files first
 * and then restarts the engine on them, so every test starts from the same project. Two test
 * components offer one setting of each kind and one that is required. Faulty entries are loaded
 * over a scene that must stay as it was.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/project.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace vermel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Gadget : public Component {
public:
    enum class Mood { Calm, Wild = 4 };

    void Describe(Settings& settings) override {
        // Giving only min sets both ends: a template below sets min to 3 and the test finds 3 in
        // max.
        settings.AddRange("min", min, "max", max);
        settings.AddWithin("count", count, 0, 3);
        settings.Add("text", text);
        settings.Add("mood", mood);
        settings.Add("color", color);
        settings.Add("target", target);
        settings.Add("partner", partner);
        settings.Add("onUse", onUse);
    }
    void Expose(Operations& operations) override { operations.Add("Count", this, &Gadget::Count); }
    void Count() { ++count; }

    float min = 0, max = 0;
    int count = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Color color;
    Ref<SceneObject> target;
    Ref<Gadget> partner;
    Actions onUse;
};
REGISTER_COMPONENT(Gadget);

class Needy : public Component {
    // A scene that leaves this out is refused, where an ordinary setting would keep its default.
    void Describe(Settings& settings) override { settings.Require("need", _need); }
    int _need = 0;
};
REGISTER_COMPONENT(Needy);

class SceneFileTest : public EngineTest {
protected:
    SceneFileTest() {
        // Room stands for a row of scenes: from 1 to 2 with index 7 makes Room1 number 7 and Room2
        // number 8.
        Write("project.yaml", R"(
            bootScene: Home
            fallbackScene: Home
            sceneFolders: [scenes]
            scenes: [{name: Home, index: 1}, {name: Room, from: 1, to: 2, index: 7}]
            tags: []
            layers: {Default: 0, Lid: 1, Caught: 2, Prop: 3}
            touchOnly: {Lid: [Caught]}
            neverTouch: {Prop: [Caught]}
            sortingLayers: [Default])");
        for (const std::string scene : {"Home", "Room1", "Room2"})
            Write("scenes/" + scene + ".yaml", "objects: [{name: In" + scene + "}]");
        // The pegs count from 0 and the sine takes degrees, so Peg0 sits at (-1, 0) and Peg1 at
        // (1, 1). Target names a child, which each copy must look up within itself.
        Write("resources/Parts/Row.yaml", R"(
            params: {length: 2, kind: Oak, capped: true}
            Gadget: {min: $length, text: "${kind} row", target: End}
            children:
              - {name: "Peg${i}", repeat: $length, at: [$(i * 2 - 1), $(sin(90 * i))]}
              - {name: Cap, if: $capped}
              - {name: End, Gadget: {count: 1}})");
        // This template and the next refer to themselves, one as a child and one through a
        // setting, and both have to be refused instead of being built without end.
        Write("resources/Parts/Loop.yaml", "children: [{use: Parts/Loop}]");
        Write("resources/Parts/Mirror.yaml", "Gadget: {target: Parts/Mirror}");
        // The restart must come after the writing, since the engine reads the project from these
        // files.
        Restart({_assets.Path()});
    }

    void Write(const std::string& name, const std::string& text) {
        // Names may contain folders, which have to exist before the file can be opened.
        std::filesystem::create_directories((_assets.Path() / name).parent_path());
        std::ofstream(_assets.Path() / name) << text;
    }

private:
    TempFolder _assets;
};

TEST_F(SceneFileTest, TemplatesTakeParametersAndOverrides) {
    Load(R"(objects:
      - {use: Parts/Row}
      - use: Parts/Row
        name: Long
        with: {length: 3, kind: Elm, capped: false}
        Gadget: {mood: Wild, color: "#ff000080", onUse: [Count, End.Count]}
        override: {End: {Gadget: {text: last}}, Peg0: {active: false}}
        children: [{name: Extra, Gadget: {partner: Parts/Row}}])");

    SceneObject& row = Find("Long");
    Gadget& gadget = *row.Get<Gadget>();
    EXPECT_EQ(gadget.text, "Elm row");
    EXPECT_EQ(gadget.max, 3);
    EXPECT_EQ(gadget.mood, Gadget::Mood::Wild);
    // The last two digits are the alpha: hex 80 is 128 of 255, about 0.5.
    EXPECT_NEAR(gadget.color.a, 0.5f, 0.01f);
    EXPECT_EQ(row.FindChild("Peg1")->Position(), Vec2(1, 1));
    EXPECT_FALSE(row.FindChild("Peg0")->IsActive());
    // A condition that fails leaves the child out altogether, while the override above merely
    // makes Peg0 inactive. The plain Row keeps its cap, so the parameters of one use don't leak
    // into another.
    EXPECT_FALSE(row.FindChild("Cap"));
    EXPECT_TRUE(Find("Row").FindChild("Cap"));

    EXPECT_EQ(gadget.target, row.FindChild("End"));
    gadget.onUse.Run();
    EXPECT_EQ(gadget.count, 1);
    // The template starts End at 1 and the action adds one. The override changed only the text and
    // left that count alone.
    EXPECT_EQ(gadget.target->Get<Gadget>()->count, 2);
    EXPECT_EQ(gadget.target->Get<Gadget>()->text, "last");

    const auto original = Find<Gadget>("Extra").partner;
    // A reference to a template yields an inactive original to copy from, and a copy of it comes
    // out active.
    EXPECT_FALSE(original->Object().IsActive());
    EXPECT_TRUE(Instantiate(original->Object())->IsActive());
}

TEST_F(SceneFileTest, AMistakeNamesItsPlaceAndLeavesTheLoadedSceneAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"{name: A, Gizmo: {}}", "test.yaml:2: unknown component \"Gizmo\" (in \"A\")"},
        {"{name: A, children: [{name: B, Gadget: {speed: 1}}]}", "test.yaml:2: unknown setting \"speed\""},
        {"{name: A, children: [{name: B, Gadget: {min: fast}}]}", "not \"fast\" (in \"A/B\")"},
        {"{Gadget: {min: nan}}", "expected a number"},
        {"{Gadget: {count: 4}}", "from 0 to 3"},
        {"{Gadget: {mood: Sad}}", "none of: Calm, Wild"},
        {"{Gadget: {color: red}}", "#rrggbb"},
        {"{Needy: {}}", "\"need\" is missing"},
        {"{Gadget: {target: Nobody}}", "no object or template \"Nobody\""},
        {"{Gadget: {target: B}, children: [{name: B}, {name: B}]}", "several objects"},
        {"{Gadget: {partner: B}, children: [{name: B}]}", "\"B\" has no Gadget"},
        {"{Gadget: {onUse: Dance}}", "operation \"Dance\""},
        {"{name: A, use: Parts/None}", "test.yaml:2: unknown template \"Parts/None\" (in \"A\")"},
        {"{use: Parts/Row, with: {width: 1}}", "no parameter \"width\""},
        {"{use: Parts/Row, override: {Lid: {}}}", "no \"Lid\" to override"},
        {"{use: Parts/Loop}", "uses itself"},
        {"{use: Parts/Mirror}", "refers to itself"},
        {"{at: [$(1 / 0), 0]}", "cannot be worked out"},
        {"{layer: Sky}", "unknown layer"},
        {"{colour: 1}", "no \"colour\""},
        {"{at: [1, 2}", "test.yaml:2:"},
        {"&self [*self]", "nested too deeply"},
    };
    Load("objects: [{name: Kept}]");
    for (const auto& [entry, message] : cases) {
        // The entry lands on the second line of the file, which is the line number the messages
        // must name.
        const std::string objects = "objects:\n  - " + entry;
        EXPECT_THAT([&] { Load(objects); }, ::testing::ThrowsMessage<Error>(HasSubstr(message))) << entry;
        // The failed load must leave exactly the old object, neither removing it nor adding parts
        // of the new scene.
        EXPECT_THAT(AllObjects(), ElementsAre(Ref(Find("Kept"))));
    }
}

TEST_F(SceneFileTest, ScenesLoadAloneOrOnTopAndKeptObjectsSurvive) {
    const Tracked listener;
    std::vector<int> indices;
    Scenes::OnLoaded.Add(&listener, [&](int index) { indices.push_back(index); });
    Scenes::KeepAcrossLoads(*SceneObject::Create("Kept"));

    Scenes::Load("Home");
    // This load replaces the one asked for just before, as neither happens until the next frame;
    // Home therefore never reports its index 1.
    Scenes::Load("Room1");
    Scenes::LoadAdditive("Room2");
    Frames();
    EXPECT_THAT(indices, ElementsAre(7, 8));
    // Loading on top does not change the active scene.
    EXPECT_EQ(Scenes::ActiveName(), "Room1");

    // A new object belongs to the active scene, so unloading Room2 leaves it in place.
    SceneObject::Create("Made");
    Scenes::Unload("Room2");
    Frames();
    EXPECT_THAT(AllObjects(), ElementsAre(Ref(Find("InRoom1")), Ref(Find("Made")), Ref(Find("Kept"))));

    Time::SetScale(0);
    Scenes::LoadAdditive("Cellar");
    Frames(2);
    EXPECT_THAT(TakeError(), HasSubstr("no scene \"Cellar\""));
    // An unknown scene leads to the fallback, Home, even when it was meant to go on top. Room1 and
    // Made are gone, and only the object marked as kept survives.
    EXPECT_THAT(AllObjects(), ElementsAre(Ref(Find("InHome")), Ref(Find("Kept"))));
    // The fallback also sets time going again, or a game paused before the failed load would stay
    // frozen.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneFileTest, LayerRulesHoldBothWays) {
    const Project& project = Project::Current();
    EXPECT_TRUE(project.LayersCollide(2, 1));
    EXPECT_TRUE(project.LayersCollide(0, 3));
    // Lid touches nothing but Caught, and this holds although Default has no rule of its own.
    EXPECT_FALSE(project.LayersCollide(0, 1));
    // The rule is written under Prop, and the question is asked from the side of Caught.
    EXPECT_FALSE(project.LayersCollide(2, 3));
}

}  // namespace
}  // namespace vermel

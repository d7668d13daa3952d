/*
 * Runs a timed routine that throws copies of one knife, and counts knives at a trigger to swap a
 * single one for two other objects. The two components hold no reference to each other and each
 * has its own quantity, so changing one count does not change the other.
 */
#include "common/show_at.h"
#include "engine/physics/collider.h"

namespace vermel {

/// Throws up to three knives at a steady pace, each from a lane of its own.
class SpawnKnifeLimit : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("knifePrefaps", KnifePrefaps);
        settings.Add("force", Force);
        settings.AddWithin("quantity", Quantity, 0, LANES);
        settings.Add("delay", Delay);
    }

    void OnStarted() override { Start(SpawnKnife()); }

private:
    static constexpr int LANES = 3;
    static constexpr float LANE_WIDTH = 2;

    Routine SpawnKnife() {
        int knivesLeft = Quantity;
        // The count is tested after the throw, so a quantity of 0 still throws one knife.
        do {
            co_await Seconds(Delay);
            const Vec2 from = Object().Position() + Vec2(GetRandomPosition(), 0);
            ShowCopyAt(KnifePrefaps, from, Object())->Get<Rigidbody>()->AddForce(Force);
        } while (--knivesLeft > 0);
    }

    float GetRandomPosition() {
        const int lane = Random::Pick(_freeLanes);
        std::erase(_freeLanes, lane);
        // Lane 1 gives offsets from 1 to 3 and lane 0 from -1 to 1, so neighbouring lanes meet but
        // do not overlap.
        return (float(lane) + Random::Range(-0.5f, 0.5f)) * LANE_WIDTH;
    }

    Ref<SceneObject> KnifePrefaps;
    Vec2 Force;
    int Quantity = 0;
    float Delay = 0;
    std::vector<int> _freeLanes{-1, 0, 1};
};
REGISTER_COMPONENT(SpawnKnifeLimit);

/// Turns one of the knives that cross it, never the first, into smoke and the level's strand spawner.
class DeleteKnifeLine : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("quantity", Quantity);
        settings.Require("smoke", Smoke);
        settings.Require("udonSpawn", UdonSpawn);
    }

    void OnCreated() override { _deleteNo = Random::Range(1, Quantity); }

    void OnTriggerEnter(Collider& other) override {
        SceneObject& knife = other.Object();
        // The counter starts at -1: with a _deleteNo of 1, the first knife makes it 0 and the
        // second matches. The increment stands last so that tips and parentless objects are not
        // counted.
        if (!knife.Parent() || knife.NameContains("Tip") || ++_counter != _deleteNo) return;
        ShowAt(*Smoke, knife.Position());
        ShowAt(*UdonSpawn, knife.Position());
        knife.SetActive(false);
    }

private:
    int Quantity = 0;
    Ref<SceneObject> Smoke;
    Ref<SceneObject> UdonSpawn;
    int _deleteNo = 0;
    int _counter = -1;
};
REGISTER_COMPONENT(DeleteKnifeLine);

}  // namespace vermel

/*
 * Plays a timed show from a single sequence built at the start. Each shot takes two steps: the
 * spawner's object is activated, and after a short wait Push applies forces to the bodies found
 * under it. The decoys each have a fixed set of forces, while the real strand gets one at random,
 * so only its flight differs from show to show.
 */
#include <array>

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {
namespace {

/// The forces on a strand's tips. Those on its two ends differ from the rest, which makes it tumble.
struct Shot {
    Vec2 first;
    Vec2 middle;
    Vec2 last;
};

// Entry i is for decoy spawner i, and the length of this table also sets the length of
// _decoySpawns.
constexpr std::array<Shot, 4> DECOY_SHOTS{{
    {{90, 410}, {110, 430}, {130, 450}},
    {{80, 360}, {100, 380}, {120, 400}},
    {{90, 270}, {110, 290}, {90, 270}},
    {{60, 130}, {80, 150}, {60, 130}},
}};

// One row is drawn for each show. In all of them the first tip is pushed up harder than the last,
// as with 290 against -110 in the first row.
constexpr std::array<Shot, 5> REAL_SHOTS{{
    {{10, 290}, {30, 180}, {50, -110}},
    {{30, 320}, {50, 230}, {70, -40}},
    {{50, 350}, {70, 280}, {90, 30}},
    {{70, 380}, {90, 330}, {110, 100}},
    {{90, 400}, {110, 380}, {130, 180}},
}};

// Relies on the bodies being listed from one end of the strand to the other. With no bodies the
// loop does not run, so front() and back() are never asked of an empty list. A lone body counts as
// the first.
void Push(const UdonSpawn& spawner, const Shot& shot) {
    const auto bodies = spawner.Object().GetAllInChildren<Rigidbody>();
    for (const auto& body : bodies)
        body->AddForce(body == bodies.front() ? shot.first : body == bodies.back() ? shot.last : shot.middle);
}

}  // namespace

/// A show of two pistols: the first fires four decoys, and the second slides in, unfurls a flag and fires the real
/// strand.
class PistolController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawn", _udonSpawn);
        settings.Require("udonSpawn1", _decoySpawns[0]);
        settings.Require("udonSpawn2", _decoySpawns[1]);
        settings.Require("udonSpawn3", _decoySpawns[2]);
        settings.Require("udonSpawn4", _decoySpawns[3]);
        settings.Require("pistol1", _pistol1);
        settings.Require("pistol2", _pistol2);
        settings.Require("pistolEffect", _pistolEffect);
        settings.Require("flagSprite2", _flagSprite2);
        settings.Require("flagSprite3", _flagSprite3);
    }

    void OnStarted() override {
        // Steps play in the order they are added. From the decoys' shot to the real one it takes
        // 0.4 seconds for the slide, 0.2 for the flag, 0.15 to 0.25 of waiting and 0.05 for
        // spawning, about 0.8 to 0.9 in all.
        Sequence show(*this);
        show.Wait(Random::Range(2.f, 3.f))
            .Add(Tween::LocalRotateTo(*_pistol1, RECOIL, 0.2f))
            .Add(Tween::LocalRotateTo(*_pistol1, 0.f, 0.1f))
            .Call([this] { ActiveFakeVermel(); })
            .Wait(SPAWN_SECONDS)
            .Call([this] { ShotFakeVermel(); })
            .Add(Tween::LocalMoveXTo(*_pistol2, SECOND_PISTOL_X, 0.4f));
        // The sprite is captured by value, as the loop's reference is gone by the time the step
        // plays.
        for (const Sprite& flag : {_flagSprite2, _flagSprite3})
            show.Wait(0.1f).Call([this, flag] { _pistol2->Get<SpriteRenderer>()->SetSprite(flag); });
        show.Wait(Random::Range(0.15f, 0.25f)).Call([this] { ActiveMainVermel(); }).Wait(SPAWN_SECONDS).Call([this] {
            ShotMainVermel();
        });
    }

private:
    static constexpr float RECOIL = -30;
    static constexpr float SECOND_PISTOL_X = 4.25f;
    /// The time that a spawner gets to make its strand.
    static constexpr float SPAWN_SECONDS = 0.05f;

    // Only wakes the spawners. The push has to come in a later step, when there are bodies to
    // find.
    void ActiveFakeVermel() {
        for (const auto& spawner : _decoySpawns) spawner->Object().SetActive(true);
    }

    void ShotFakeVermel() {
        for (std::size_t i = 0; i < _decoySpawns.size(); ++i) Push(*_decoySpawns[i], DECOY_SHOTS[i]);
        _pistolEffect->SetActive(true);
    }

    void ActiveMainVermel() { _udonSpawn->Object().SetActive(true); }
    void ShotMainVermel() { Push(*_udonSpawn, Random::Pick(REAL_SHOTS)); }

    Ref<UdonSpawn> _udonSpawn;
    std::array<Ref<UdonSpawn>, DECOY_SHOTS.size()> _decoySpawns;
    Ref<SceneObject> _pistol1;
    Ref<SceneObject> _pistol2;
    Ref<SceneObject> _pistolEffect;
    Sprite _flagSprite2;
    Sprite _flagSprite3;
};
REGISTER_COMPONENT(PistolController);

}  // namespace vermel

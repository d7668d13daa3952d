/*
 * Lays out the whole show as one sequence when the object starts, and leaves it to play by itself.
 * Nothing here runs each frame.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Night falls, the stars and two showers of meteors come out, and then the level's shooter is shown.
class MeteorController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("blackBack", _blackBack);
        settings.Require("starParticle", _starParticle);
        settings.Require("meteorParticle1", _meteorParticle1);
        settings.Require("meteorParticle2", _meteorParticle2);
        settings.Require("udonShooter", _udonShooter);
    }

    void OnStarted() override {
        Sequence show(*this);
        show.Wait(1).Add(Tween::FadeTo(*_blackBack, 1, 1));
        // Each wait counts from the step before it, so the objects appear at about 2, 2.5 and 5.5
        // seconds, and the shooter between 8.5 and 10. The inner callback holds its object by
        // value because it runs after OnStarted has returned.
        const auto showAfter = [&show](float seconds, Ref<SceneObject> object) {
            show.Wait(seconds).Call([object] { object->SetActive(true); });
        };
        showAfter(0, _meteorParticle1);
        showAfter(0.5f, _starParticle);
        showAfter(3, _meteorParticle2);
        showAfter(Random::Range(3.f, 4.5f), _udonShooter);
    }

private:
    Ref<SpriteRenderer> _blackBack;
    Ref<SceneObject> _starParticle;
    Ref<SceneObject> _meteorParticle1;
    Ref<SceneObject> _meteorParticle2;
    Ref<SceneObject> _udonShooter;
};
REGISTER_COMPONENT(MeteorController);

}  // namespace vermel

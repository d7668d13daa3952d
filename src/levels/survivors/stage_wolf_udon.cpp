/*
 * At the start each strand found below this object gets a random direction, top speed and small
 * offset, and every physics step then turns it a little faster. Three lists run side by side, and
 * one index means the same strand in all of them. When the time is up the stepping ends and a
 * routine throws the strands outward, picks a survivor and hides the rest. That routine erases
 * from only one list, so the lists no longer match afterwards and the stepping must not resume.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Whirls the strands below it ever faster until they burst apart. All but one vanish, and that one falls.
class StageWolfUdon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.AddRange("velocityMin", _velocityMin, "velocityMax", _velocityMax);
        settings.AddRange("timeMin", _timeMin, "timeMax", _timeMax);
        settings.Require("smoke", _smoke);
    }

    void OnStarted() override {
        _shouldUpdate = true;
        _timeToBreak = Random::Range(_timeMin, _timeMax);
        _listUdon = Object().GetAllInChildren<Udon>();
        for (int order = 0; const auto& strand : _listUdon) {
            const float direction = Random::Coin() ? 1 : -1;
            _listFactor.emplace_back(direction, Random::Range(_velocityMin, _velocityMax));
            _listVelocity.push_back(0);
            // All pictures of one strand share an order, so overlapping strands are stacked whole
            // and their pieces do not mingle.
            for (const auto& picture : strand->Object().GetAllInChildren<SpriteRenderer>())
                picture->SetSortingOrder(order);
            strand->Object().Move(Random::Range(Vec2(-SCATTER), Vec2(SCATTER)));
            ++order;
        }
    }

    void OnPhysicsStep() override {
        if (!_shouldUpdate) return;
        if ((_timeToBreak -= Time::FixedStep()) <= 0) {
            _shouldUpdate = false;
            // The loop below still runs for this last step. It can, because the routine does not
            // erase from the list until after its first wait.
            Start(BreakUdons());
        }
        for (std::size_t i = 0; i < _listUdon.size(); ++i) {
            // The speed grows from zero up to the strand's top. With steps of 0.02 seconds it
            // gains 0.1 degrees each time, so a top of 4 is reached after 40 steps. The sign is
            // applied only when turning, which lets one cap serve both directions.
            _listVelocity[i] = std::min(_listVelocity[i] + ACCELERATION * Time::FixedStep(), _listFactor[i].y);
            _listUdon[i]->Object().Turn(_listVelocity[i] * _listFactor[i].x);
        }
    }

private:
    static constexpr float SCATTER = 0.35f;
    static constexpr float ACCELERATION = 5;  // Degrees a step, each second.
    static constexpr float BURST_DISTANCE = 1.7f;

    Routine BreakUdons() {
        if (_listUdon.empty()) co_return;
        for (const auto& strand : _listUdon) {
            SceneObject& object = strand->Object();
            const auto bodies = object.GetAllInChildren<Rigidbody>();
            // The middle body stands for the place of the whole strand: of 15 bodies, the one at
            // index 7. Each strand needs at least one body, as at() throws on an empty list.
            const Vec2 outward = Normalized(bodies.at(bodies.size() / 2)->Object().Position() - Object().Position());
            // The flight lasts as long as the two waits below together, 0.15 and 0.1 seconds. The
            // smoke thus appears during the flight, and the strands vanish as it ends.
            Tween::LocalMoveTo(object, object.LocalPosition() + outward * BURST_DISTANCE, 0.25f);
        }
        co_await Seconds(0.15f);

        const auto survivor = Random::Pick(_listUdon);
        // The survivor is held by its own reference, so it outlives the erasure, and both loops
        // below touch only the others.
        std::erase(_listUdon, survivor);
        for (const auto& strand : _listUdon) InstantiateAt(*_smoke, strand->Object().Position())->SetActive(true);
        co_await Seconds(0.1f);

        for (const auto& strand : _listUdon) strand->Object().SetActive(false);
        SetBodyTypes(survivor->Object(), BodyType::Dynamic);
    }

    float _velocityMin = 0, _velocityMax = 0;  // Degrees a physics step.
    float _timeMin = 0, _timeMax = 0;
    Ref<SceneObject> _smoke;

    std::vector<Ref<Udon>> _listUdon;
    std::vector<Vec2> _listFactor;  // Each strand's direction and top speed.
    std::vector<float> _listVelocity;
    float _timeToBreak = 0;
    bool _shouldUpdate = false;
};
REGISTER_COMPONENT(StageWolfUdon);

}  // namespace vermel

/*
 * Sets bodies loose at random, by pushing them or by making them dynamic. Both components run a
 * routine from OnStarted() and draw through TakeAny(), which removes what it returns, so a list
 * entry is used once. GengaController consumes its own lists, while RandomActiveAllBody empties a
 * copy.
 */
#include "common/fixed_step_wait.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "gimmicks/forces/change_udon_force.h"

namespace vermel {

namespace {

using Bodies = std::vector<Ref<Rigidbody>>;

Ref<Rigidbody> TakeAny(Bodies& bodies) {
    // The list must not be empty, as erase() needs an element that find() has found. Of equal
    // entries only the first goes.
    const auto body = Random::Pick(bodies);
    bodies.erase(std::ranges::find(bodies, body));
    return body;
}

}  // namespace

/// Knocks three blocks out of a tower: to the right, to the left and to the right again.
class GengaController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listBody1", _listBody1);
        settings.Require("listBody2", _listBody2);
    }

    void OnStarted() override { Start(PullGenga(Random::Range(2.f, 3.f))); }

    Routine PullGenga(float delayTime) {
        co_await Seconds(delayTime);
        // The last block gets a new ratio and leaves the list, so the draws below cannot pick that
        // entry. _listBody1 needs at least three entries, this one and two to push; _listBody2
        // needs one.
        _listBody1.at(_listBody1.size() - 1)->Get<ChangeUdonForce>()->ChangeRatio(LAST_BLOCK_RATIO);
        _listBody1.pop_back();
        TakeAny(_listBody1)->AddForce(PUSH);
        co_await Seconds(INTERVAL);
        TakeAny(_listBody2)->AddForce(-PUSH);
        co_await Seconds(INTERVAL);
        TakeAny(_listBody1)->AddForce(PUSH);
    }

private:
    static constexpr Vec2 PUSH{4500, 0};
    static constexpr float INTERVAL = 0.5f;
    static constexpr float LAST_BLOCK_RATIO = 0.6f;

    Bodies _listBody1;
    Bodies _listBody2;
};
REGISTER_COMPONENT(GengaController);

/// Lets go of held bodies one by one, in a random order.
class RandomActiveAllBody : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("bodies", _bodies);
        settings.AddRange("minDelay", _minDelay, "maxDelay", _maxDelay);
        settings.AddRange("minInterval", _minInterval, "maxInterval", _maxInterval);
    }

    void OnStarted() override { Start(Release()); }

private:
    Routine Release() {
        co_await FixedStepWait::Wait(Random::Range(_minDelay, _maxDelay));
        for (_list = _bodies; !_list.empty();) {
            // An empty reference is skipped but still takes up its interval.
            if (const auto body = TakeAny(_list)) body->SetType(BodyType::Dynamic);
            co_await FixedStepWait::Wait(Random::Range(_minInterval, _maxInterval));
        }
    }

    Bodies _bodies;
    float _minDelay = 0;
    float _maxDelay = 0;
    float _minInterval = 0;
    float _maxInterval = 0;
    Bodies _list;
};
REGISTER_COMPONENT(RandomActiveAllBody);

}  // namespace vermel

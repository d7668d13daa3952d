#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "play/strand/udon.h"

namespace vermel {
namespace {

/// A trigger that acts on a strand's tip and is then spent, until it is armed again.
class TipTrap : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        SceneObject& tip = other.Object();
        if (tip.NameContains("Tip") && tip.Parent() && std::exchange(_shouldActive, false)) Spring(*tip.Parent());
    }

protected:
    virtual void Spring(SceneObject& strand) = 0;

    bool _shouldActive = true;
};

/// A greater force on the middle makes the strand arch as it flies.
void Toss(SceneObject& strand, Vec2 onMiddle, Vec2 onOthers) {
    const auto bodies = strand.GetAllInChildren<Rigidbody>();
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->AddForce(i == bodies.size() / 2 ? onMiddle : onOthers);
}

}  // namespace

/// Bats the strand up, to the left and to the right by turns.
class Stage211 : public TipTrap {
public:
    void Describe(Settings& settings) override { settings.Add("force", Force); }

    /// Has no effect.
    Vec2 Force;

private:
    void Spring(SceneObject& strand) override {
        Sequence(*this).Wait(0.5f).Call([this] { _shouldActive = true; });
        Toss(strand, {float(_direction) * 170, 500}, {float(_direction) * 150, 330});
        _direction = -_direction;
    }

    int _direction = -1;
};
REGISTER_COMPONENT(Stage211);

/// Throws the strand up and to the left, once.
class StageBarForce : public TipTrap {
    void Spring(SceneObject& strand) override { Toss(strand, {-150, 600}, {-130, 430}); }
};
REGISTER_COMPONENT(StageBarForce);

/// Takes some pieces away and tugs the tail of the level's first strand down, once.
class StageWorm : public TipTrap {
public:
    void Describe(Settings& settings) override { settings.Add("listDeactive", _listDeactive); }

private:
    static constexpr std::size_t FEWEST_BODIES = 11;
    static constexpr float TAIL_PULLS[] = {150, 130, 110, 90, 70};  // From the last body backwards.

    void Spring(SceneObject&) override {
        for (const auto& piece : _listDeactive) piece->SetActive(false);
        const auto strand = FindFirst<Udon>();
        if (!strand) return;
        const auto bodies = strand->Object().GetAllInChildren<Rigidbody>();
        if (bodies.size() < FEWEST_BODIES) return;
        auto body = bodies.rbegin();
        for (const float pull : TAIL_PULLS) (*body++)->AddForce({-50, -pull});
    }

    std::vector<Ref<SceneObject>> _listDeactive;
};
REGISTER_COMPONENT(StageWorm);

/// Makes a group of bodies heavy when the strand arrives.
class StageBarWithShadow : public TipTrap {
public:
    void Describe(Settings& settings) override { settings.Require("parrentRigid", _parrentRigid); }

private:
    void Spring(SceneObject&) override {
        for (const auto& body : _parrentRigid->GetAllInChildren<Rigidbody>()) {
            body->SetGravityScale(3);
            body->SetMass(10);
        }
    }

    Ref<SceneObject> _parrentRigid;
};
REGISTER_COMPONENT(StageBarWithShadow);

}  // namespace vermel

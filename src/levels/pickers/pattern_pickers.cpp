#include "engine/physics/collider.h"
#include "play/strand/active_udon.h"

namespace vermel {

/// After a delay, sets one of its pencils drawing.
class Stage96 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listParterm", _listParterm);
        settings.Add("timeActive", _timeActive);
    }

    void OnStarted() override { Start(ActivePatterm()); }

    Routine ActivePatterm() {
        co_await Seconds(_timeActive);
        Random::Pick(_listParterm)->SetActive(true);
    }

private:
    std::vector<Ref<SceneObject>> _listParterm;  // Each carries a `PattermController`.
    float _timeActive = 1;
};
REGISTER_COMPONENT(Stage96);

/// Leaves one of its patterns active.
class Stage110 : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("listPatterm", _listPatterm); }

    void OnStarted() override {
        if (_listPatterm.empty()) return;
        const auto chosen = Random::Pick(_listPatterm);
        for (const auto& pattern : _listPatterm) pattern->SetActive(pattern == chosen);
    }

private:
    std::vector<Ref<SceneObject>> _listPatterm;
};
REGISTER_COMPONENT(Stage110);

/// A target that lets held strands go when the first ball strikes it.
class ObjectStage110 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("udon", _udon); }

    void OnContactEnter(const Contact& contact) override {
        if (contact.other.Object().NameContains("Ball") && std::exchange(_shouldCallActive, false))
            _udon->ActiveUdonObj();
    }

private:
    Ref<ActiveUdon> _udon;
    bool _shouldCallActive = true;
};
REGISTER_COMPONENT(ObjectStage110);

}  // namespace vermel

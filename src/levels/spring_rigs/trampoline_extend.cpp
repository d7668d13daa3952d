#include "engine/core/random.h"
#include "gimmicks/kickers/trampoline.h"

namespace vermel {

/// A trampoline that drops the strand on itself, and then vanishes from under it.
class TrampolineExtend : public Trampoline {
public:
    void Describe(Settings& settings) override {
        Trampoline::Describe(settings);
        settings.Require("vermel", Vermel);
    }

    void OnCreated() override {
        Trampoline::OnCreated();
        After(2.5f, [this] { EnableVermel(); });
        After(4.25f, [this] { Object().SetActive(false); });
    }

    void EnableVermel() {
        Vermel->SetPosition({Random::Range(-1, 1), Vermel->Position().y});
        Vermel->SetActive(true);
    }

private:
    Ref<SceneObject> Vermel;
};
REGISTER_COMPONENT(TrampolineExtend);

}  // namespace vermel

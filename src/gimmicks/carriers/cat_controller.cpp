#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// A cat that tires of one of its strands after a few seconds.
class CatController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("listFixingUdon", _listFixingUdon); }

    void OnStarted() override {
        const float patience = Random::Range(3.f, 5.f);
        After(patience, [dropped = Random::Pick(_listFixingUdon)] {
            if (dropped) dropped->Release();
        });
    }

private:
    std::vector<Ref<FixingUdonSpwan>> _listFixingUdon;
};
REGISTER_COMPONENT(CatController);

}  // namespace vermel

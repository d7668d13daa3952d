#include "play/spawners/deleting_line.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Makes a random number of pairs of strands side by side, and hides the level's deleting line soon after the last.
class NGEndlessUdonSpawn : public UdonSpawn {
public:
    void Describe(Settings& settings) override {
        UdonSpawn::Describe(settings);
        settings.AddRange("minUdon", _minUdon, "maxUdon", _maxUdon);
        settings.Add("distance", _distance);
    }

    void OnStarted() override { _numberUdon = Random::Range(_minUdon, _maxUdon); }

protected:
    void CountDownSpawn() override {
        if (_numberUdon <= 0 || !HasDelayRunOut()) return;
        const auto first = CreateUdon();
        const auto second = CreateUdon();
        second->SetPosition({first->Position().x + _distance, second->Position().y});

        if (--_numberUdon <= 0) {
            After(HIDE_DELAY, [] {
                if (const auto line = FindFirst<DeletingLine>()) line->Object().SetActive(false);
            });
        }
        RedrawDelay();
    }

private:
    static constexpr float HIDE_DELAY = 0.75f;

    int _minUdon = 1;
    int _maxUdon = 1;
    int _numberUdon = 0;
    float _distance = 0;
};
REGISTER_COMPONENT(NGEndlessUdonSpawn);

}  // namespace vermel

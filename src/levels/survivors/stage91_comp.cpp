/*
 * A coin toss at creation marks one spawner as fake and the other as real. After a set wait the
 * strands themselves are converted in place, piece by piece, so nothing is spawned again except
 * smoke. The toss is kept in _isLeft, which the swap reads to know which strand needs which
 * conversion.
 */
#include "common/fixed_step_wait.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"

namespace vermel {

/// Of two spawners one makes the real strand and one a decoy, and after a while they trade roles in a puff of smoke.
class Stage91Comp : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawnLeft", _udonSpawnLeft);
        settings.Require("udonSpawnRight", _udonSpawnRight);
        settings.Require("waitTime", _waitTime);
        settings.Require("fakeUdon", _fakeUdon);
        settings.Require("fakeUdonHalf", _fakeUdonHalf);
        settings.Require("smokeTemplate", _smokeTemplate);
    }

    void OnCreated() override {
        // The draw gives 0 or 1. Both spawners are set from this one flag, so exactly one of them
        // is fake.
        _isLeft = Random::Range(0, 2) == 0;
        _udonSpawnLeft->SetIsFake(!_isLeft);
        _udonSpawnRight->SetIsFake(_isLeft);
        _smokeTemplate->SetActive(false);
    }

    void OnStarted() override { Start(SwapLater()); }

private:
    Routine SwapLater() {
        co_await FixedStepWait::Wait(_waitTime);
        const auto left = _udonSpawnLeft->Object().GetInChildren<Udon>();
        const auto right = _udonSpawnRight->Object().GetInChildren<Udon>();
        // If either strand is missing by now, neither is changed. Converting just one could leave
        // two real strands or two decoys.
        if (!left || !right) co_return;

        // _isLeft still holds the first roles here: when it is true, the left strand becomes the
        // decoy and the right one the real strand.
        MakeDecoy(*(_isLeft ? left : right));
        MakeReal(*(_isLeft ? right : left));
        for (const auto& strand : {left, right})
            InstantiateAt(*_smokeTemplate, strand->TopTip()->Position())->SetActive(true);
    }

    void MakeDecoy(Udon& strand) const {
        strand.SetIsFake(true);
        for (const auto& piece : strand.Object().GetAllInChildren<UdonFragment>()) {
            piece->Init(true, false);
            const auto picture = piece->Get<SpriteRenderer>();
            // The end piece is known only by the name of its picture, so the name has to be read
            // before the picture is replaced.
            const bool isEnd = picture->GetSprite().Name().find("half") != std::string::npos;
            picture->SetSprite(isEnd ? _fakeUdonHalf : _fakeUdon);
        }
    }

    static void MakeReal(Udon& strand) {
        strand.SetIsFake(false);
        for (const auto& piece : strand.Object().GetAllInChildren<UdonFragment>()) {
            // Set ahead of Init and UpdateSkin, so that both run with it in place.
            piece->IsStaticUdon = true;
            piece->Init(false, false);
            piece->UpdateSkin();
        }
    }

    Ref<UdonSpawn> _udonSpawnLeft, _udonSpawnRight;
    float _waitTime = 0;
    Sprite _fakeUdon, _fakeUdonHalf;
    Ref<SceneObject> _smokeTemplate;
    bool _isLeft = false;  // Which strand is real at first.
};
REGISTER_COMPONENT(Stage91Comp);

}  // namespace vermel

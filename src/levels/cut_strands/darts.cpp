/*
 * Runs a timed scene in which a hanging strand is cut by whichever dart first meets one of its
 * tips. The base script hangs the strand, shows the darts and then awaits Finish, in which each
 * level script decides what vanishes and when. The cut arrives separately, through a dart's
 * trigger that calls BreakUdon, and fills _listUdon for Finish to read. Finish counts its time
 * from the moment the darts appear, not from the cut, so the list may still be empty when it
 * looks.
 */
#include "app/skin_data.h"
#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "levels/cut_strands/hang.h"
#include "play/strand/udon_fragment.h"

namespace vermel {

/// Hangs up the level's long strand and, after a while, shows darts that cut it in three.
class DartedStrand : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listDarts", _listDarts);
        settings.Require("smoke", _smoke);
    }

    void OnStarted() override {
        for (const auto& dart : _listDarts) dart->SetActive(false);
        Start(JointUdon());
    }

    void BreakUdon() {
        // Several tips can touch several darts, but only the first call cuts. The strand is tested
        // first, so a call made before it is found does not use up the one cut.
        if (!_udon || !std::exchange(_shouldBreak, false)) return;
        SetGravity(*_udon, FALLING_GRAVITY);
        _udon->SetGoalTipNum(int(PIECE_TIPS));
        if (const auto pin = _udon->TopTip()->Get<DistanceJoint>()) pin->SetEnabled(false);

        const auto tips = _udon->Object().GetAllInChildren<Rigidbody>();
        // This relies on GetAllInChildren listing the bodies in order along the strand. The pieces
        // start at bodies 0, 14 and 28, so the strand needs at least 29 of them.
        SortIntoPieces(tips.at(PIECE_TIPS)->Object(), tips.at(2 * PIECE_TIPS)->Object());
        // Both ends of a cut are pushed the same way: bodies 13 and 14 towards negative x, 27 and
        // 28 towards positive x. The middle piece, 14 to 27, is thus pulled apart at its two ends.
        Cut(*tips[PIECE_TIPS - 1], *tips[PIECE_TIPS], -PUSH);
        Cut(*tips[2 * PIECE_TIPS - 1], *tips[2 * PIECE_TIPS], PUSH);
    }

protected:
    /// What happens once the darts are shown.
    virtual Routine Finish() = 0;

    void VanishPieces() {
        for (const auto& piece : _listUdon) {
            for (const auto& part : piece) part->SetActive(false);
            ShowCopyAt(_smoke, piece[piece.size() / 2]->Position());
        }
    }

    /// Empty until the cut.
    std::vector<std::vector<Ref<SceneObject>>> _listUdon;

private:
    static constexpr std::size_t PIECE_TIPS = 14;
    static constexpr float PUSH = 2500;

    Routine JointUdon() {
        co_await EndOfFrame();
        while (!(_udon = FindFirst<Udon>())) co_await Seconds(0.1f);
        Hang(*_udon, Object());
        co_await Seconds(Random::Range(3.f, 5.f));
        for (const auto& dart : _listDarts) dart->SetActive(true);
        co_await Finish();
    }

    /// The second and the third piece begin at these tips.
    void SortIntoPieces(const SceneObject& second, const SceneObject& third) {
        const auto beginsPiece = [&](const SceneObject& tip) { return &tip == &second || &tip == &third; };
        _listUdon.emplace_back();
        for (const auto& fragment : _udon->Object().GetAllInChildren<UdonFragment>()) {
            SceneObject& part = fragment->Object();
            if (beginsPiece(part)) _listUdon.emplace_back();
            // The names run from Udon_01 to Udon_03. They no longer contain "Tip", so the darts'
            // name test passes over these parts from now on.
            part.SetName("Udon_0" + std::to_string(_listUdon.size()));
            _listUdon.back().emplace_back(part);
            // A display part whose next tip begins a piece would bridge the cut, so it is hidden.
            if (fragment->IsDisplayType() && beginsPiece(*fragment->GetNextTip())) part.SetActive(false);
        }
    }

    static void Cut(Rigidbody& before, Rigidbody& after, float push) {
        Destroy(after.Get<HingeJoint>());
        Destroy(after.Get<SpringJoint>());
        for (Rigidbody* end : {&before, &after}) {
            end->AddForce({push, 0});
            if (const auto picture = end->Get<SpriteRenderer>()) {
                picture->SetSprite(SkinData::UdonHalf());
                picture->SetFlipX(end == &before);
            }
        }
    }

    std::vector<Ref<SceneObject>> _listDarts;
    Ref<SceneObject> _smoke;
    Ref<Udon> _udon;
    bool _shouldBreak = true;
};

/// One of the three pieces stays in play.
class StageDart : public DartedStrand {
    Routine Finish() override {
        co_await Seconds(0.6f);
        if (_listUdon.empty()) co_return;
        // The piece drawn here only leaves the list, not the scene, so VanishPieces hides the
        // other two.
        _listUdon.erase(_listUdon.begin() + Random::Index(_listUdon));
        VanishPieces();
    }
};
REGISTER_COMPONENT(StageDart);

/// None of the pieces stays: the strand to catch comes with another object.
class Stage218New : public DartedStrand {
public:
    void Describe(Settings& settings) override {
        DartedStrand::Describe(settings);
        settings.Require("udonSP", UdonSP);
    }

private:
    Routine Finish() override {
        co_await Seconds(0.1f);
        UdonSP->SetActive(true);
        co_await Seconds(0.65f);
        VanishPieces();
    }

    Ref<SceneObject> UdonSP;
};
REGISTER_COMPONENT(Stage218New);

/// A dart that has its script cut the strand when a tip touches it.
template <class Script>
class CuttingDart : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("stageDark", _stageDark); }

    void OnTriggerEnter(Collider& other) override {
        if (other.Object().NameContains("Tip")) _stageDark->BreakUdon();
    }

private:
    Ref<Script> _stageDark;
};

class DartObject : public CuttingDart<StageDart> {};
REGISTER_COMPONENT(DartObject);

class DartObjectClone : public CuttingDart<Stage218New> {};
REGISTER_COMPONENT(DartObjectClone);

}  // namespace vermel

#pragma once

#include "engine/core/component.h"
#include "play/strand/strand_chain.h"

namespace vermel {

class Collider;

/// One strand: a chain of tips that counts once they have all entered the cup. A decoy never counts and never fails the
/// level.
class Udon : public Component {
public:
    /// The strand that a collider is a tip of, or none.
    static Ref<Udon> Of(const Collider& tip);

    void Describe(Settings& settings) override;
    void OnCreated() override;

    /// Builds the chain along the x axis from the template tip. `length` is in world units.
    void Init(bool isFake, bool isHidden, float length, bool isFlipY, vermel::FakeColor fakeColor);
    /// Takes over a chain that was built for it.
    void Adopt(const std::vector<Ref<SceneObject>>& tips, const StrandLook& look);

    Ref<SceneObject> TopTip() const { return _topTip; }
    bool IsFake() const { return _isFake; }
    void SetIsFake(bool isFake) { _isFake = isFake; }
    vermel::FakeColor FakeColor() const { return _fakeColor; }
    void SetFakeColor(vermel::FakeColor color) { _fakeColor = color; }
    /// A mark for the pieces that remove strands; `Delete` does not set it.
    bool IsDeleted() const { return _isDeleted; }
    void SetIsDeleted(bool isDeleted) { _isDeleted = isDeleted; }

    /// Set below the number of tips, every further tip that enters counts the strand again.
    void SetGoalTipNum(int value) { _notGoalTipNum = value; }
    /// At least as many tips are in the cup as are still outside.
    bool IsMostlyIn() const { return _tipsIn >= _notGoalTipNum; }
    bool IsIn() const { return _tipsIn > 0 && _notGoalTipNum <= 0; }

    // A tip's reports.
    void Goal();
    void GameOver();

    void Delete();
    virtual void Pause();
    virtual void Resume();

protected:
    /// The middle picture of a grey decoy.
    virtual const char* GrayBody() const { return StrandLook{}.grayBody; }
    // What a real strand tells its level.
    virtual void ReportCaught();
    virtual void ReportLost();

private:
    Ref<SceneObject> _tipOriginal;
    Ref<SceneObject> _topTip;
    int _notGoalTipNum = 0;
    int _tipsIn = 0;
    bool _isFake = false;
    vermel::FakeColor _fakeColor = FakeColor::FakeGray;
    bool _isDeleted = false;
};

}  // namespace vermel

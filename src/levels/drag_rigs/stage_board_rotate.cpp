#include "play/cup/drag_object.h"

namespace vermel {

/// Tips a board towards the side that the cup is on, the further the further out the cup is.
class StageBoardRotate : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("boardBox", _boardBox);
        settings.Require("cylinder", _cylinder);
    }

    void OnStarted() override { Start(ListenToCup()); }

private:
    static constexpr float UPSIDE_DOWN_X = 2.6f;

    Routine ListenToCup() {
        co_await EndOfFrame();
        if (const auto drag = FindFirst<DragObject>()) drag->onDrag.Add(this, &StageBoardRotate::OnDrag);
    }

    void OnDrag(Vec2 /*delta*/) { _boardBox->MoveRotation(-180 * _cylinder->Position().x / UPSIDE_DOWN_X); }

    Ref<Rigidbody> _boardBox;
    Ref<SceneObject> _cylinder;
};
REGISTER_COMPONENT(StageBoardRotate);

}  // namespace vermel

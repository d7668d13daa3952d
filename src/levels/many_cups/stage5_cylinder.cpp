#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Merges a row of cups into one of them, drawn at random. The merge takes the same real time in slow motion.
class Stage5Cylinder : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listCylinder", _listCylinder);
        settings.Require("listGoalPoint", _listGoalPoint);
    }

    void OnStarted() override { Start(CompileCylinder()); }

private:
    static constexpr float FLIGHT_SECONDS = 0.2f;
    static constexpr float PULSE_SCALE = 1.15f;

    Routine CompileCylinder() {
        co_await Seconds(Random::Range(2.2f, 2.5f));
        const int chosen = Random::Index(_listCylinder);
        for (int i = 0; i < std::ssize(_listGoalPoint); ++i) _listGoalPoint[i]->SetActive(i == chosen);

        const auto keeper = _listCylinder.at(chosen);
        const float pace = Time::Scale();
        int stacked = 0;
        for (int i = 0; i < std::ssize(_listCylinder); ++i) {
            const auto cup = _listCylinder[i];
            if (i != chosen)
                Tween::MoveTo(*cup, keeper->Position(), FLIGHT_SECONDS * pace).Then([cup] { cup->SetActive(false); });
            for (const auto& picture : cup->GetAllInChildren<SpriteRenderer>())
                if (picture->Object().NameContains("Cylinder")) Sort(*picture, "Udon", stacked++ + i);
        }

        const Vec2 scale = keeper->LocalScale();
        Sequence(*keeper)
            .Wait(FLIGHT_SECONDS * pace)
            .Call([keeper] { OpenForStrands(*keeper); })
            .Add(Tween::ScaleTo(*keeper, scale * PULSE_SCALE, 0.15f * pace))
            .Add(Tween::ScaleTo(*keeper, scale, 0.1f * pace));
    }

    /// Puts the cup's back behind the strands again, and its front before them.
    static void OpenForStrands(SceneObject& cup) {
        for (int order = 0; const auto& picture : cup.GetAllInChildren<SpriteRenderer>()) {
            if (picture->Object().NameContains("CylinderBack")) Sort(*picture, "UdonBack", 0);
            if (picture->Object().NameContains("CylinderFront")) Sort(*picture, "UdonFront", order--);
        }
        // What a skin wears on the front, such as eyes, goes forward with it, or the front would hide it.
        for (const auto& decoration : cup.GetAllInChildren<Renderer>())
            if (decoration->SortingLayer() == "Udon") decoration->SetSortingLayer("UdonFront");
    }

    static void Sort(Renderer& picture, std::string_view layer, int order) {
        picture.SetSortingLayer(layer);
        picture.SetSortingOrder(order);
    }

    std::vector<Ref<SceneObject>> _listCylinder;
    std::vector<Ref<SceneObject>> _listGoalPoint;  // In the order of the cups.
};
REGISTER_COMPONENT(Stage5Cylinder);

}  // namespace vermel

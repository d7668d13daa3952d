/*
 * Finds the dressings by name, not by reference. One operation destroys them and enables the
 * sprites of the other bars; the other gives the dressings' sprites one sorting order. Both match
 * a name that merely contains the text, so names decide what is touched.
 */
#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Authoring operations on the pictures named "BarNew" that dress a level's bars.
class NGTemplateManager : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("isUseLocalScale", isUseLocalScale);
        settings.Add("localScale", _localScale);
        settings.Add("sortingOrder", _sortingOrder);
    }

    void Expose(Operations& operations) override {
        operations.Add("RemoveAllBarNew", this, &NGTemplateManager::RemoveAllBarNew);
        operations.Add("SetSortingOrder", this, &NGTemplateManager::SetSortingOrder);
    }

    /// The bars show their own pictures again.
    void RemoveAllBarNew() {
        for (const auto& object : AllObjects()) {
            if (!object) continue;  // It went with its parent.
            // This test comes first because "BarNew" also contains "Bar": the other way round, a
            // dressing with a sprite would be enabled and kept.
            if (object->NameContains(DRESSING))
                DestroyNow(object);
            else if (const auto sprite = object->Get<SpriteRenderer>(); sprite && object->NameContains("Bar"))
                sprite->SetEnabled(true);
        }
    }

    // Reaches only the sprites found when it runs; a dressing added later needs another run.
    void SetSortingOrder() {
        for (const auto& sprite : FindAll<SpriteRenderer>())
            if (sprite->Object().NameContains(DRESSING)) sprite->SetSortingOrder(_sortingOrder);
    }

    void CreateNewBar() {}
    void CreateScriptableObject() {}

private:
    static constexpr std::string_view DRESSING = "BarNew";

    bool isUseLocalScale = false;
    Vec2 _localScale;
    int _sortingOrder = 0;
};
REGISTER_COMPONENT(NGTemplateManager);

}  // namespace vermel

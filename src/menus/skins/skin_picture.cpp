#include "app/skin_data.h"
#include "engine/ui/picture.h"

namespace vermel {

/// Gives the `Picture` beside it a part of one skin or, without an `id`, of whichever is in use.
class SkinPicture : public Component {
public:
    enum class Part { CupBack, CupFront, Strand };

    void Describe(Settings& settings) override {
        settings.Require("part", _part);
        settings.Add("id", _id);
    }

    void OnCreated() override {
        const SkinKind kind = _part == Part::Strand ? SkinKind::Udon : SkinKind::Cylinder;
        Show(_id != 0 ? _id : UserData::Skin(kind));
        if (_id == 0) UserData::OnSkinChange(kind).Add(this, &SkinPicture::Show);
    }

private:
    void Show(int id) {
        Get<Picture>()->SetSprite(_part == Part::Strand    ? SkinData::UdonIcon(id)
                                  : _part == Part::CupBack ? SkinData::CylinderCutBack(id)
                                                           : SkinData::CylinderCutFront(id));
    }

    Part _part = Part::CupFront;
    int _id = 0;
};
REGISTER_COMPONENT(SkinPicture);

}  // namespace vermel

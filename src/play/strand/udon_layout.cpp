#include "engine/tween/path.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"

namespace vermel {

/// Lays a strand that stands ready in a level along a path. The object's `Udon`, if it has one, gets the chain.
class UdonLayout : public Builder {
public:
    void Describe(Settings& settings) override {
        settings.Require("tipOriginal", _tipOriginal);
        settings.Require("path", _path);
        settings.Add("smooth", _isSmooth);
        settings.Add("isFake", _look.isFake);
        settings.Add("fakeColor", _look.fakeColor);
        settings.Add("isHidden", _look.isHidden);
    }

    void Build() override {
        _tipOriginal->IsStaticUdon = true;
        _tipOriginal->NoChangeSkin |= _look.isFake;
        const auto tips = BuildStrandChain(
            _tipOriginal->Object(), Path(_path, _isSmooth ? PathKind::CatmullRom : PathKind::Linear).Points(), _look);
        if (tips.size() > 1) tips.back()->SetName("LastTip");  // So that a file can tie either end.
        if (const auto strand = Get<Udon>()) strand->Adopt(tips, _look);
    }

private:
    Ref<UdonFragment> _tipOriginal;
    std::vector<Vec2> _path;
    bool _isSmooth = true;
    StrandLook _look;
};
REGISTER_COMPONENT(UdonLayout);

}  // namespace vermel

#pragma once

#include <string>

#include "engine/ui/picture.h"

namespace vermel {

/// A cup and a strand on a screen. Any of the three pictures may be left out.
class SkinPreview : public Component {
public:
    /// The catalogue name of one half of a cup. `SkinData` knows where its picture is.
    static std::string GetCylinderNameByIndex(int index, bool isBack);

    void Describe(Settings& settings) override;
    void OnStarted() override;

    void ShowCup(int id);
    void ShowStrand(int id);

private:
    Ref<Picture> _textureBack;
    Ref<Picture> _textureFront;
    Ref<Picture> _spriteUdonSkin;
    bool _followsPlayer = false;
    int _id = 0;          // The skin to show from the start, if any.
    bool _isCut = false;  // The short cup, where the long one would not fit.
};

}  // namespace vermel

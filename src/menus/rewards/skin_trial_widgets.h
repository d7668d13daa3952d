#pragma once

#include "menus/result/skin_preview.h"

namespace vermel {

/// The button that offers a skin on trial, with a picture of it.
class EndingBtnSkin : public SkinPreview {
public:
    void UpdateSkinIndex(bool isCylinder, int idx) {
        IsCylinderSkin = isCylinder;
        isCylinder ? ShowCup(idx) : ShowStrand(idx);
    }

    bool IsCylinderSkin = true;
};

/// The notice that a trial has begun.
class EndingSkinTrialManager : public Component {
public:
    void Expose(Operations& operations) override {
        operations.Add("OkTouched", this, &EndingSkinTrialManager::OkTouched);
    }

    void OkTouched() { Object().SetActive(false); }
};

}  // namespace vermel

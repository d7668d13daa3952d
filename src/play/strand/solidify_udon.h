#pragma once

#include "play/pieces/pausing_object.h"

namespace vermel {

/// Holds a placed strand rigid for a random time, then makes it a live one. With a time of 0 it never lets go.
class SolidifyUdon : public PausingObject {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override;
    void OnFrame() override;

    float SolidifyTime() const { return _solidifyTime; }
    void Release();

private:
    float _solidifyTimeMin = 0;
    float _solidifyTimeMax = 0;
    float _solidifyTime = 0;
};

}  // namespace vermel

#pragma once

#include "engine/ui/widget.h"

namespace vermel {

/// Shows a value from 0 to 1 as the width of its `fill`, from the left edge of its own frame.
class ProgressBar : public Widget {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override;

    float Value() const { return _value; }
    void SetValue(float value);

private:
    Ref<Widget> _fill;
    float _value = 0;
};

}  // namespace vermel

#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The base of the components that put a value into the `Label` beside them, in place of the "{0}" of `textFormat`.
class ValueLabel : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("textFormat", _textFormat); }

protected:
    /// Does nothing without a label.
    void Show(std::string_view value) const;

private:
    std::string _textFormat = "{0}";
};

}  // namespace vermel

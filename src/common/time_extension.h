#pragma once

namespace vermel {

/// The stack of time scales, by which slow motion, a pause and a popup can each be undone in turn.
class TimeExtension {
public:
    /// Remembers the current scale, then sets the new one.
    static void SetTimeScale(float scale);
    /// Undoes the last `SetTimeScale`; with none left, sets the scale to 1.
    static void RestoreTimeScale();
    /// Forgets the remembered scales and leaves the current one as it is.
    static void ClearTimeStack();
    /// The length of this frame as if bought slow motion were off.
    static float DeltaTime();
};

}  // namespace vermel

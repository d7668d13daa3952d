#pragma once

namespace vermel {

enum class EVibrationType { VibrateSuperLight_Peek, VibrateLight_Pop, VibrateLightLong_Cancelled, TryAgain, Failed };

/// Both do nothing while the player has vibration off.
class CustomVibration {
public:
    /// The plugin's short vibration, whatever the type.
    static void Do(EVibrationType type, bool fallback);
    /// The device's own, longer one.
    static void Vibrate();
};

}  // namespace vermel

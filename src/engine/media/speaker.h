#pragma once

#include <memory>

#include "engine/media/audio_clip.h"

namespace vermel {

/// The sound device, for as long as the host keeps this; it must outlive the `Engine`. Without one, or without a device
/// to open, the game runs the same in silence.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// One clip sounding, until it ends or this is dropped.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void Adjust(float volume, float pitch, bool loop) = 0;
        /// It starts paused.
        virtual void SetPaused(bool paused) = 0;
        /// Call it each frame: a long clip begins once it has been decoded.
        virtual void Poll() = 0;
    };
    /// Null when nothing can be heard.
    static std::unique_ptr<Voice> MakeVoice(const AudioClip& clip);

private:
    class Output;
    static inline Output* _current = nullptr;
    std::unique_ptr<Output> _output;
};

}  // namespace vermel

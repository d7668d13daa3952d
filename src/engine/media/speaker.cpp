#include "engine/media/speaker.h"

#include <map>

#include <AL/al.h>
#include <AL/alc.h>

namespace vermel {
namespace {

class DeviceVoice : public Speaker::Voice {
public:
    explicit DeviceVoice(ALuint buffer) {
        alGenSources(1, &_source);
        alSourcei(_source, AL_BUFFER, ALint(buffer));
    }
    ~DeviceVoice() override { alDeleteSources(1, &_source); }

    void Adjust(float volume, float pitch, bool loop) override {
        alSourcef(_source, AL_GAIN, volume);
        alSourcef(_source, AL_PITCH, pitch);
        alSourcei(_source, AL_LOOPING, loop);
    }

    void SetPaused(bool paused) override {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        // Told to play, a source that is playing or has ended would start over.
        if (paused)
            alSourcePause(_source);
        else if (state == AL_INITIAL || state == AL_PAUSED)
            alSourcePlay(_source);
    }

private:
    ALuint _source = 0;
};

}  // namespace

/// An open device and the clips decoded for it.
class Speaker::Output {
public:
    explicit Output(ALCdevice* device) : _device(device), _context(alcCreateContext(device, nullptr)) {
        alcMakeContextCurrent(_context);
    }

    ~Output() {
        for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALuint BufferOf(const AudioClip& clip) {
        ALuint& buffer = _buffers[clip.File()];
        if (buffer == 0) {
            const AudioClip::Samples samples = clip.Decode();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                         ALsizei(samples.values.size() * sizeof(std::int16_t)), samples.rate);
        }
        return buffer;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, ALuint> _buffers;
};

Speaker::Speaker() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) _output = std::make_unique<Output>(device);
    _current = _output.get();
}

Speaker::~Speaker() {
    _current = nullptr;
}

std::unique_ptr<Speaker::Voice> Speaker::MakeVoice(const AudioClip& clip) {
    return _current && clip ? std::make_unique<DeviceVoice>(_current->BufferOf(clip)) : nullptr;
}

}  // namespace vermel

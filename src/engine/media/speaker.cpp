#include "engine/media/speaker.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

namespace vermel {
namespace {

/// A clip's samples on the device. A long clip is decoded in the background, so that music holds up no frame.
class Sound {
public:
    explicit Sound(const AudioClip& clip)
        : _decoding(std::async(clip.Length() < SHORT_SECONDS ? std::launch::deferred : std::launch::async,
                               &AudioClip::Decode, clip)) {}
    ~Sound() { alDeleteBuffers(1, &_buffer); }

    /// 0 until it is ready.
    ALuint Buffer() {
        if (!_decoding.valid() || _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return _buffer;
        const AudioClip::Samples samples = _decoding.get();
        alGenBuffers(1, &_buffer);
        alBufferData(_buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                     ALsizei(samples.values.size() * sizeof(std::int16_t)), samples.rate);
        return _buffer;
    }

private:
    /// Shorter clips decode in a few milliseconds and must not start late.
    static constexpr float SHORT_SECONDS = 1;

    std::future<AudioClip::Samples> _decoding;
    ALuint _buffer = 0;
};

class DeviceVoice : public Speaker::Voice {
public:
    explicit DeviceVoice(Sound& sound) : _sound(sound) { alGenSources(1, &_source); }
    ~DeviceVoice() override { alDeleteSources(1, &_source); }

    void Adjust(float volume, float pitch, bool loop) override {
        alSourcef(_source, AL_GAIN, volume);
        alSourcef(_source, AL_PITCH, pitch);
        alSourcei(_source, AL_LOOPING, loop);
    }

    void Poll() override {
        if (!_isLoaded) SetPaused(_isPaused);
    }

    void SetPaused(bool paused) override {
        _isPaused = paused;
        const ALuint buffer = _sound.Buffer();
        if (buffer == 0) return;
        if (!std::exchange(_isLoaded, true)) alSourcei(_source, AL_BUFFER, ALint(buffer));

        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        // Told to play, a source that is playing or has ended would start over.
        if (paused)
            alSourcePause(_source);
        else if (state == AL_INITIAL || state == AL_PAUSED)
            alSourcePlay(_source);
    }

private:
    Sound& _sound;
    ALuint _source = 0;
    bool _isLoaded = false;
    bool _isPaused = true;
};

/// Keeps the sound libraries from printing their own errors while a device is looked for: where there is none they
/// write nine lines on stderr, and the game says in one what it means. Errors after the search are printed as usual.
class QuietSearch {
public:
    QuietSearch() {
        // The device library reads its level once, at its first call.
        _isLevelSet = !std::getenv(LOG_LEVEL) && setenv(LOG_LEVEL, "0", 1) == 0;
        // The sound system below it prints through a handler that its clients may set; the library is loaded only by
        // name, as the device library loads it, so that the game neither links it nor needs it.
        _system = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (_system) _setHandler = reinterpret_cast<SetHandler>(dlsym(_system, "snd_lib_error_set_handler"));
        if (_setHandler) _setHandler(&Ignore);
    }
    QuietSearch(const QuietSearch&) = delete;
    QuietSearch& operator=(const QuietSearch&) = delete;
    ~QuietSearch() {
        if (_setHandler) _setHandler(nullptr);  // Back to its own.
        if (_system) dlclose(_system);
        if (_isLevelSet) unsetenv(LOG_LEVEL);
    }

private:
    static constexpr const char* LOG_LEVEL = "ALSOFT_LOGLEVEL";
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    bool _isLevelSet = false;
    void* _system = nullptr;
    SetHandler _setHandler = nullptr;
};

ALCdevice* OpenDevice() {
    const QuietSearch quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) std::fputs("No sound device: the game plays without sound\n", stderr);
    return device;
}

}  // namespace

/// An open device and the clips decoded for it.
class Speaker::Output {
public:
    explicit Output(ALCdevice* device) : _device(device), _context(alcCreateContext(device, nullptr)) {
        alcMakeContextCurrent(_context);
    }

    ~Output() {
        _sounds.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    Sound& SoundOf(const AudioClip& clip) { return _sounds.try_emplace(clip.File(), clip).first->second; }

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, Sound> _sounds;
};

Speaker::Speaker() {
    if (ALCdevice* device = OpenDevice()) _output = std::make_unique<Output>(device);
    _current = _output.get();
}

Speaker::~Speaker() {
    _current = nullptr;
}

std::unique_ptr<Speaker::Voice> Speaker::MakeVoice(const AudioClip& clip) {
    return _current && clip ? std::make_unique<DeviceVoice>(_current->SoundOf(clip)) : nullptr;
}

}  // namespace vermel

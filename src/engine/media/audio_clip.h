#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vermel {

/// An Ogg Vorbis resource. Loading only finds the file, so a game that plays to nobody decodes nothing. The default one
/// is empty.
class AudioClip {
public:
    /// Interleaved 16-bit samples.
    struct Samples {
        int channels = 0;
        int rate = 0;
        std::vector<std::int16_t> values;
    };

    /// Empty when there is no such resource.
    static AudioClip Load(std::string_view path);
    static std::vector<AudioClip> LoadAll(std::string_view folder);

    explicit operator bool() const { return !_file.empty(); }
    const std::string& File() const { return _file; }
    /// The last part of its path.
    const std::string& Name() const { return _name; }

    /// A damaged file is reported once, and is silence of no length.
    float Length() const;
    /// Safe on any thread.
    Samples Decode() const;

private:
    std::string _file;
    std::string _name;
};

}  // namespace vermel

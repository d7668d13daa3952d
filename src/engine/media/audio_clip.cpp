/*
 * Finds sounds by resource path and reads them with vorbisfile on demand. A clip holds just a file
 * path and a name. `Length` measures a file once and shares the answer among all clips, while
 * `Decode` opens the file on each call and keeps nothing.
 */
#include "engine/media/audio_clip.h"

#include <bit>
#include <map>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/error.h"
#include "engine/core/resources.h"

namespace vermel {
namespace {

constexpr std::string_view ENDING = ".ogg";

/// Lends an open file to `use`, unless it is damaged.
bool WithVorbis(const std::string& file, auto use) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) return false;
    use(vorbis);
    ov_clear(&vorbis);
    return true;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip;
    clip._file = Resources::File(path, ENDING);
    // "music/theme" gives "theme". Without a slash, npos + 1 is 0 and the whole path is the name.
    if (clip) clip._name = path.substr(path.rfind('/') + 1);
    return clip;
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
    std::vector<AudioClip> clips;
    for (const std::string& path : Resources::List(folder, ENDING)) clips.push_back(Load(path));
    return clips;
}

float AudioClip::Length() const {
    // Files do not change while the process runs, so this outlives a run of the game.
    static std::map<std::string, float> lengths;
    // A new entry starts at 0. A damaged file keeps that 0, so later calls find the entry and
    // neither open the file nor report it again.
    const auto [entry, isNew] = lengths.try_emplace(_file);
    float& length = entry->second;
    const auto measure = [&](OggVorbis_File& vorbis) { length = float(ov_time_total(&vorbis, -1)); };
    if (isNew && *this && !WithVorbis(_file, measure)) ReportError("the sound \"" + _file + "\" is damaged");
    return length;
}

AudioClip::Samples AudioClip::Decode() const {
    constexpr int IS_BIG_ENDIAN = std::endian::native == std::endian::big;
    constexpr int BYTES_PER_VALUE = 2;
    Samples samples;
    // If the file cannot be opened, the samples stay empty, with 0 channels and a rate of 0.
    WithVorbis(_file, [&](OggVorbis_File& vorbis) {
        samples.channels = ov_info(&vorbis, -1)->channels;
        samples.rate = int(ov_info(&vorbis, -1)->rate);
        std::int16_t block[4096];
        // ov_read returns bytes, so 4096 of them append 2048 values. It gives 0 at the end and a
        // negative number on an error, and either ends the loop with what was read so far.
        for (long bytes; (bytes = ov_read(&vorbis, reinterpret_cast<char*>(block), sizeof block, IS_BIG_ENDIAN,
                                          BYTES_PER_VALUE, /*signed*/ 1, nullptr)) > 0;)
            samples.values.insert(samples.values.end(), block, block + bytes / BYTES_PER_VALUE);
    });
    return samples;
}

}  // namespace vermel

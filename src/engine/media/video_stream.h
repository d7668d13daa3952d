#pragma once

#include <memory>

#include "engine/render/sprite.h"

namespace vermel {

/// The pictures of an Ogg Theora file.
class VideoStream {
public:
    /// Null, and reported, for a damaged file.
    static std::unique_ptr<VideoStream> Open(const std::string& file);
    virtual ~VideoStream() = default;

    virtual float Length() const = 0;
    /// Cheap going forward; going back decodes from the start again.
    virtual const Sprite& PictureAt(float seconds) = 0;
};

}  // namespace vermel

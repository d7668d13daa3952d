/*
 * Turns an Ogg Theora file into pictures. Open splits the bytes into packets, which stay in
 * memory; the first three set up the decoder, and each later one is a frame. PictureAt feeds
 * packets to the decoder up to the wanted frame, then converts its planes to RGBA and keeps the
 * result until another frame is wanted.
 */
#include "engine/media/video_stream.h"

#include <theora/theoradec.h>

#include "engine/core/error.h"
#include "engine/storage/files.h"

namespace vermel {
namespace {

using Packet = std::vector<unsigned char>;

/// The packets of the file's first stream, which is where the format puts the video.
std::vector<Packet> ReadPackets(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, long(bytes.size())));
    ogg_sync_wrote(&sync, long(bytes.size()));

    std::vector<Packet> packets;
    if (ogg_page page; ogg_sync_pageout(&sync, &page) == 1) {
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        do {
            // Pages of other streams in the file carry another serial number, and libogg refuses
            // them here.
            ogg_stream_pagein(&stream, &page);
            // A packet may span pages, so one page can yield none or several. The bytes are copied
            // because libogg reuses its memory.
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        } while (ogg_sync_pageout(&sync, &page) == 1);
        ogg_stream_clear(&stream);
    }
    ogg_sync_clear(&sync);
    return packets;
}

class TheoraStream : public VideoStream {
public:
    explicit TheoraStream(std::vector<Packet> packets) : _packets(std::move(packets)) {
        th_info_init(&_info);
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        // More than three packets are needed, which keeps the header loop in range and leaves
        // PictureAt at least one frame to clamp to.
        bool isSound = FrameCount() > 0;
        for (int i = 0; isSound && i < HEADERS; ++i) {
            ogg_packet header = PacketAt(i);
            isSound = th_decode_headerin(&_info, &comment, &setup, &header) > 0;
        }
        if (isSound) _decoder = th_decode_alloc(&_info, setup);
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    ~TheoraStream() override {
        th_decode_free(_decoder);
        th_info_clear(&_info);
    }

    bool IsSound() const { return _decoder != nullptr; }
    float Length() const override { return float(FrameCount()) / FrameRate(); }

    const Sprite& PictureAt(float seconds) override {
        // At 30 frames a second and 100 frames, 2.5 s is frame 75, and 9 s stays on the last, 99.
        const int wanted = std::clamp(int(seconds * FrameRate()), 0, FrameCount() - 1);
        if (wanted == _shown) return _picture;
        if (wanted < _shown) _shown = -1;
        // Frames build on those before them, so none may be skipped. From frame 10 to 13 this
        // feeds packets 14, 15 and 16.
        while (_shown < wanted) {
            const ogg_packet frame = PacketAt(HEADERS + ++_shown);
            th_decode_packetin(_decoder, &frame, nullptr);
        }
        _picture.Replace(DecodedImage());
        return _picture;
    }

private:
    static constexpr int HEADERS = 3;

    int FrameCount() const { return int(_packets.size()) - HEADERS; }
    float FrameRate() const { return float(_info.fps_numerator) / float(_info.fps_denominator); }
    ogg_packet PacketAt(int index) {
        // Points into the stored bytes and owns nothing. The first packet must be marked as such,
        // or libtheora refuses it as a header.
        return {.packet = _packets[index].data(),
                .bytes = long(_packets[index].size()),
                .b_o_s = index == 0,
                .granulepos = -1,
                .packetno = index};
    }

    Image DecodedImage() const {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(_decoder, planes);
        // Colour planes may be halved: in both directions for 4:2:0, only across for 4:2:2, in
        // neither for 4:4:4.
        const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;

        Image image{int(_info.pic_width), int(_info.pic_height)};
        image.pixels.resize(std::size_t(image.width) * image.height * 4);
        auto out = image.pixels.begin();
        // The planes hold whole 16-pixel blocks, so a picture 1080 high sits in 1088 rows; only
        // the picture's part is copied.
        const int left = int(_info.pic_x), top = int(_info.pic_y);
        for (int y = top; y < top + image.height; ++y) {
            for (int x = left; x < left + image.width; ++x) {
                // Rec. 601, in 256ths.
                const int luma = 298 * (planes[0].data[y * planes[0].stride + x] - 16) + 128;
                const int blue = planes[1].data[(y >> shiftY) * planes[1].stride + (x >> shiftX)] - 128;
                const int red = planes[2].data[(y >> shiftY) * planes[2].stride + (x >> shiftX)] - 128;
                // Without colour, a luma sample of 235 gives 298 * 219 + 128 = 65390, which shifts
                // down to 255, and 16 gives 0. Samples beyond these overshoot, hence the clamp.
                for (const int channel : {luma + 409 * red, luma - 100 * blue - 208 * red, luma + 516 * blue})
                    *out++ = std::uint8_t(std::clamp(channel >> 8, 0, 255));
                *out++ = 255;
            }
        }
        return image;
    }

    std::vector<Packet> _packets;
    th_info _info;
    th_dec_ctx* _decoder = nullptr;
    int _shown = -1;
    Sprite _picture;
};

}  // namespace

std::unique_ptr<VideoStream> VideoStream::Open(const std::string& file) {
    auto stream = std::make_unique<TheoraStream>(ReadPackets(ReadFile(file).value_or("")));
    if (stream->IsSound()) return stream;
    ReportError("the video \"" + file + "\" is damaged");
    return nullptr;
}

}  // namespace vermel

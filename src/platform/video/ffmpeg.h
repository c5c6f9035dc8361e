#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <dlfcn.h>

#include "platform/owned.h"

namespace platform {

/// FFmpeg's functions, in memory only while one of these exists. Its libraries bring some hundred others with them,
/// which would otherwise slow every start and take a quarter of the game's memory in every stage.
class Ffmpeg {
    template <class Function>
    Function* find(const char* name) {
        void* address = library_ ? dlsym(library_.get(), name) : nullptr;
        complete_ = complete_ && address;
        return reinterpret_cast<Function*>(address);
    }

    Owned<void, dlclose> library_{dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY)};
    bool complete_ = true;

public:
    /// If not, none of the functions may be called.
    bool isLoaded() const { return complete_; }

#define FFMPEG_FUNCTION(name) decltype(::name)* const name = find<decltype(::name)>(#name)
    FFMPEG_FUNCTION(av_find_input_format);
    FFMPEG_FUNCTION(av_frame_alloc);
    FFMPEG_FUNCTION(av_frame_free);
    FFMPEG_FUNCTION(av_log_set_level);
    FFMPEG_FUNCTION(av_packet_alloc);
    FFMPEG_FUNCTION(av_packet_free);
    FFMPEG_FUNCTION(av_packet_unref);
    FFMPEG_FUNCTION(av_read_frame);
    FFMPEG_FUNCTION(avcodec_alloc_context3);
    FFMPEG_FUNCTION(avcodec_find_decoder);
    FFMPEG_FUNCTION(avcodec_free_context);
    FFMPEG_FUNCTION(avcodec_open2);
    FFMPEG_FUNCTION(avcodec_parameters_to_context);
    FFMPEG_FUNCTION(avcodec_receive_frame);
    FFMPEG_FUNCTION(avcodec_send_packet);
    FFMPEG_FUNCTION(avformat_close_input);
    FFMPEG_FUNCTION(avformat_open_input);
#undef FFMPEG_FUNCTION
};

}  // namespace platform

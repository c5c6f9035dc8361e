#include "platform/video/ffmpeg.h"

namespace platform {

void* Ffmpeg::load() {
#ifdef __SANITIZE_ADDRESS__
    // The leak check would count what unloaded libraries had kept for themselves.
    constexpr int mode = RTLD_LAZY | RTLD_NODELETE;
#else
    constexpr int mode = RTLD_LAZY;
#endif
    return dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), mode);
}

}  // namespace platform

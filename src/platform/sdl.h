#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/owned.h"

namespace platform {

using WindowHandle = Owned<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Owned<SDL_Texture, SDL_DestroyTexture>;
using SurfaceHandle = Owned<SDL_Surface, SDL_FreeSurface>;

/// For what the program cannot run without.
[[noreturn]] void failWithSdlError(const std::string& what);

/// Keeps parts of SDL running, if they could be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 parts);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    bool started() const { return parts_ != 0; }

private:
    Uint32 parts_;
};

}  // namespace platform

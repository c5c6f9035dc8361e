#pragma once

#include "platform/sdl.h"

namespace platform {

/// Whether SDL itself draws, on the processor and from textures in the program's own memory.
bool drawsInSoftware(SDL_Renderer* renderer);

/// Sets the renderer to work on all that it has been given, without waiting for the frame to be presented.
void startDrawing(SDL_Renderer* renderer);

/// A texture of the one format that every renderer draws fastest, SDL_PIXELFORMAT_ARGB8888. Empty if it fails.
TextureHandle createTexture(SDL_Renderer* renderer, int width, int height,
                            SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

}  // namespace platform

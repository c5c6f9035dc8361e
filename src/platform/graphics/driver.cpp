#include "platform/graphics/driver.h"

#include <SDL_opengl.h>

namespace platform {
namespace {

std::string_view nameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{.name = ""};
    SDL_GetRendererInfo(renderer, &info);
    return info.name;
}

/// Where there is no graphics card, OpenGL is Mesa's llvmpipe, which draws twice as fast from textures stored blue
/// first. SDL asks for red first; asked for no layout in particular, the driver keeps that of the pixels it is given.
void storeBlueFirst(SDL_Texture* texture, int width, int height) {
    const auto specify = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
    float across = 0;
    float down = 0;
    if (!specify || SDL_GL_BindTexture(texture, &across, &down) != 0) return;
    const bool isPlain = across == 1 && down == 1;  // Not padded or addressed in pixels, as on very old cards.
    if (isPlain) specify(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

bool drawsInSoftware(SDL_Renderer* renderer) { return nameOf(renderer) == "software"; }

void startDrawing(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);
    if (nameOf(renderer) != "opengl") return;
    if (const auto flush = reinterpret_cast<decltype(&glFlush)>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

TextureHandle createTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access) {
    TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    if (texture && nameOf(renderer) == "opengl") storeBlueFirst(texture.get(), width, height);
    return texture;
}

}  // namespace platform

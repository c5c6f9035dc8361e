#include "platform/sdl.h"

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// The leak check would count what unloaded drivers and decoders had kept for themselves, so nothing is unloaded.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace platform {

void failWithSdlError(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

Subsystem::Subsystem(Uint32 parts) : parts_(SDL_InitSubSystem(parts) == 0 ? parts : 0) {}

Subsystem::~Subsystem() { SDL_QuitSubSystem(parts_); }

}  // namespace platform

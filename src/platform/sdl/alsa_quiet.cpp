#include "platform/sdl/alsa_quiet.h"

#include <dlfcn.h>

namespace sdl_backend {
namespace {

// ALSA's snd_lib_error_handler_t, whose header the build does not need.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsaErrors() {
  // Never closed: the library and its handler live as long as the program.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW);
  if (!alsa) return;
  auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(SayNothing);
}

}  // namespace sdl_backend

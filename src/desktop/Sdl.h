#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns what a C library has handed out, and gives it back through `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void ThrowSdlError(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's services running.
class SdlService {
public:
    SdlService(Uint32 flags, const char* failure)
        : flags(flags)
    {
        if (SDL_InitSubSystem(flags) != 0)
            ThrowSdlError(failure);
    }
    ~SdlService() { SDL_QuitSubSystem(flags); }
    SdlService(const SdlService&) = delete;
    SdlService& operator=(const SdlService&) = delete;

private:
    Uint32 flags;
};

} // namespace engine

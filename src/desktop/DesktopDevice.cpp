/*
 * Describes the machine to the game, from SDL and the graphics driver, and opens links in the
 * desktop's browser.
 */
#include "desktop/DesktopDevice.h"

#include "desktop/Sdl.h"

#include <GLES3/gl3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace engine {

namespace {

std::string GlText(GLenum name)
{
    // Returns null when no GL context is current, so the window has to exist before the device for
    // these names to be filled.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

DesktopDevice::DesktopDevice()
{
    model = SDL_GetPlatform();
    systemMemoryMb = SDL_GetSystemRAM();
    graphicsName = GlText(GL_RENDERER);
    graphicsVendor = GlText(GL_VENDOR);
    graphicsVersion = GlText(GL_VERSION);
    // The list is in order of preference, so its first entry is taken. It ends with an entry whose
    // language is null, which is all that an empty list holds.
    if (const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales()); locales && locales->language)
        language = locales->language;
}

void DesktopDevice::OpenCheckedUrl(const std::string& url)
{
    // Copies, because the argument array takes pointers to characters that are not const. The link
    // is an argument of its own and no shell parses it, so an "&" arrives as it is.
    std::string program = "xdg-open", link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("There is no program to open links with");
    // It may stay for as long as the browser does, and no frame is to wait for that.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace engine

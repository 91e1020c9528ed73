#include "engine/services/desktop_device.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/services/url_scheme.hpp"

extern char** environ;

namespace engine {

DesktopDevice::DesktopDevice(const DesktopDeviceSettings& settings)
    : opener_(settings.opener),
      locale_(WithOverrides(LocaleFromEnvironment(), settings.region, settings.language)) {}

DesktopDevice::~DesktopDevice() {
  // Openers still running are left to finish; they are reparented when the game exits.
  ReapFinishedOpeners();
}

bool DesktopDevice::PlatformOpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    // Only the scheme is logged: the rest may hold line breaks or anything else.
    Log::Warn("device: refused to open an address (scheme '", UrlScheme(url), "')");
    return false;
  }
  std::string address = StoreWebAddress(url);
  std::string program = opener_;
  // The address is one argument of its own: no shell ever sees it.
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warn("device: cannot start '", opener_, "': ", std::strerror(error));
    return false;
  }
  openers_.push_back(pid);
  return true;
}

void DesktopDevice::PlatformSetClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    Log::Warn("device: no clipboard without video; text not copied");
    return;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warn("device: cannot set the clipboard: ", SDL_GetError());
  }
}

void DesktopDevice::PlatformSetKeepScreenOn(bool) {
  keep_screen_on_applied_ = false;
  ApplyKeepScreenOn();
}

void DesktopDevice::Update(float) {
  ReapFinishedOpeners();
  if (!keep_screen_on_applied_) ApplyKeepScreenOn();
}

void DesktopDevice::ReapFinishedOpeners() {
  std::erase_if(openers_, [this](pid_t pid) {
    int status = 0;
    const pid_t result = waitpid(pid, &status, WNOHANG);
    if (result == 0) return false;
    if (result < 0) {
      Log::Warn("device: lost track of opener ", pid, ": ", std::strerror(errno));
      return true;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      Log::Warn("device: '", opener_, "' failed (wait status ", status, ")");
    }
    return true;
  });
}

void DesktopDevice::ApplyKeepScreenOn() {
  // Touching the screen saver before video starts would do nothing useful.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (KeepScreenOn()) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  keep_screen_on_applied_ = true;
}

}  // namespace engine

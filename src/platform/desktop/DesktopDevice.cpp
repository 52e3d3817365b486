/*
 * Gathers facts about the computer once, at construction, and passes requests such as copying or
 * opening an address to SDL. Only a missing data folder is fatal; other facts that cannot be had
 * are left at their defaults, and failed copies or openings are logged.
 */
#include "platform/desktop/DesktopDevice.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "platform/base/Error.h"
#include "platform/base/Log.h"

namespace seafront {
namespace {

std::filesystem::path UserDataFolder() {
  const char* chosen = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset, as the XDG rules ask; otherwise the save folder would be
  // relative to the working directory.
  if (chosen != nullptr && *chosen != '\0') return chosen;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') Raise("there is no place for the save file: set HOME or XDG_DATA_HOME");
  return std::filesystem::path(home) / ".local/share";
}

}  // namespace

DesktopDevice::DesktopDevice()
    : info{.model = fmt::format("{} desktop", SDL_GetPlatform()),
           .applicationId = "seafront",
           .applicationVersion = SEAFRONT_VERSION,
           .dataFolder = UserDataFolder() / "seafront"} {
  if (utsname system{}; uname(&system) == 0) {
    info.name = system.nodename;
    info.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  // SDL hands over the list as one block, so a single `SDL_free` releases all of it.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  // Only the first entry, the most preferred, is looked at. A two-letter code such as "en" passes.
  const bool isNamed = locale && locale->language != nullptr && std::string_view(locale->language).size() == 2;
  if (!isNamed) return;  // Such as "C" and "POSIX".
  info.language = locale->language;
  // A locale may name a language without a country.
  if (locale->country != nullptr) info.country = locale->country;
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
  // A failed copy does not stop the game.
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(fmt::format("cannot copy: {}", SDL_GetError()));
}

void DesktopDevice::OpenUrl(const std::string& url) {
  // The system's opener would as gladly start a program or take an option.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning(fmt::format("not opening \"{}\": it is no web or mail address", url));
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
  }
}

void DesktopDevice::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace seafront

#pragma once

#include <filesystem>
#include <string>

namespace seafront {

enum class DevicePlatform { Desktop, Android, IPhone };

/// Facts about the device and the installed application.
struct DeviceInfo {
  DevicePlatform platform = DevicePlatform::Desktop;
  std::string model;
  std::string name;
  std::string operatingSystem;  ///< With its version.
  std::string language = "en";  ///< Lower-case ISO 639-1 code.
  std::string country;          ///< Upper-case ISO 3166 code; empty when unknown.
  std::string applicationId;
  std::string applicationVersion;
  std::filesystem::path dataFolder;  ///< Where the game may keep files.
};

/// The device the game runs on, and the few things the game asks of it.
class Device {
 public:
  virtual ~Device() = default;
  virtual const DeviceInfo& Info() const = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void KeepScreenAwake() = 0;
  /// Replaces any vibration under way; 0 stops it. A device with no motor ignores it.
  virtual void Vibrate(int /*milliseconds*/) {}
};

}  // namespace seafront

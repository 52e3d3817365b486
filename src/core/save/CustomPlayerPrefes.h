#pragma once

#include <any>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Format.h"
#include "platform/json/Json.h"

namespace seafront {

/// Turns values into encrypted entries of the platform's store and back, and decides when the store is flushed.
class CustomPlayerPrefes {
 public:
  static constexpr float AUTO_SAVE_TO_DISK_INTERVAL = 10;

  /// Whether a value is stored as JSON.
  template <class T>
  static constexpr bool IsComplexObject = !std::is_arithmetic_v<T> && !std::is_same_v<T, std::string>;

  CustomPlayerPrefes();

  template <class T>
  void ReadyToSave(std::string_view key, const T& value) {
    if constexpr (IsComplexObject<T>) {
      Save(key, Json::Write(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      Save(key, value ? "1" : "0");
    } else if constexpr (std::is_floating_point_v<T>) {
      Save(key, FormatValue(Storable(value)));
    } else {
      Save(key, FormatValue(value));
    }
  }

  /// No value writes nothing.
  template <class T>
  void ReadyToSave(std::string_view key, const std::optional<T>& value) {
    if (value) ReadyToSave(key, *value);
  }

  /// Raises, naming the key, for an entry that does not decrypt and a scalar that does not parse. Unreadable JSON gives
  /// `fallback`.
  template <class T>
  T ReadyToGetValue(std::string_view key, T fallback) {
    return Read(key, std::move(fallback), false);
  }

  /// As `ReadyToGetValue`, but JSON that is not a value of the type raises too.
  template <class T>
  T ReadyToGetExactValue(std::string_view key, T fallback) {
    return Read(key, std::move(fallback), true);
  }

  void Save(std::string_view key, const std::string& text);
  std::string GetValue(std::string_view key, std::string fallback) { return ReadyToGetValue(key, std::move(fallback)); }
  /// Unless forced, flushes only when the last flush is long enough ago.
  void SaveToDisk(bool force);
  static std::string MD5TheKey(std::string_view key);

 private:
  /// What is known of a key. Every read still asks the store; only the decoding of an unchanged entry is spared.
  struct Slot {
    std::string entryKey;
    std::string lastStored;
    std::any lastValue;
  };

  template <class T>
  T Read(std::string_view key, T fallback, bool exact) {
    Slot& slot = SlotOf(key);
    const std::string* stored = Stored(slot);
    if (stored == nullptr) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
      if (*stored == fallback) return fallback;
    }
    if (const T* known = std::any_cast<T>(&slot.lastValue); known != nullptr && slot.lastStored == *stored)
      return *known;
    std::optional<T> value = Decode<T>(key, *stored, exact);
    if (!value) return fallback;
    slot.lastStored = *stored;
    slot.lastValue = *value;
    return *std::move(value);
  }

  /// Keeps a number where its text, which is rounded, still reads back.
  template <class T>
  static T Storable(T value) {
    constexpr T kLimit = std::numeric_limits<T>::max() / 2;
    return std::isnan(value) ? 0 : std::clamp(value, -kLimit, kLimit);
  }

  template <class T>
  std::optional<T> Decode(std::string_view key, const std::string& stored, bool exact) const {
    try {
      return Parse<T>(Decrypt(stored), exact);
    } catch (const std::exception& error) {
      Raise("the saved {} cannot be read: {}", key, error.what());
    }
  }

  template <class T>
  static std::optional<T> Parse(const std::string& text, bool exact) {
    if constexpr (IsComplexObject<T>) {
      if (exact) return Json::Read<T>(text);
      try {
        return Json::Read<T>(text);
      } catch (const std::exception&) {
        return std::nullopt;
      }
    } else if constexpr (std::is_same_v<T, bool>) {
      return ParseNumber<int>(text) == 1;
    } else if constexpr (std::is_arithmetic_v<T>) {
      return ParseNumber<T>(text);
    } else {
      return text;
    }
  }

  Slot& SlotOf(std::string_view key);
  static const std::string* Stored(const Slot& slot);
  std::string Decrypt(const std::string& stored) const;

  std::string sKEY;
  std::string sIV;
  double lastSaveTime = 0;
  std::map<std::string, Slot, std::less<>> slots;
};

}  // namespace seafront

#pragma once

#include <optional>
#include <string>

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace seafront {

/// The settings record at a resource path without its extension. Nothing when there is no such file; raises, naming
/// the file, when it is damaged.
template <class Record>
std::optional<Record> LoadSettings(const std::string& path) {
  const auto text = Runtime::GetHost().resources->Read(path + ".json");
  if (!text) return std::nullopt;
  try {
    return Json::Read<Record>(*text);
  } catch (const std::exception& error) {
    Raise("{}.json: {}", path, error.what());
  }
}

}  // namespace seafront

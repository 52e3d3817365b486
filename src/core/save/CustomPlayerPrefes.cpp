/*
 * Keeps encrypted text in the host's key-value store, under the MD5 digest of each key. Saves and
 * reads go through one slot per key, so a digest is worked out once. A save changes the store at
 * once, while the flush is throttled.
 */
#include "core/save/CustomPlayerPrefes.h"

#include "core/save/AESUtils.h"
#include "core/save/MD5Utils.h"
#include "platform/base/Time.h"
#include "platform/resources/Settings.h"
#include "platform/storage/KeyValueStore.h"

namespace seafront {
namespace {

constexpr std::string_view kSaveConfigPath = "Config/SaveConfig";

struct SaveConfig {
  std::string sKEY;
  std::string sIV;

  void JsonKeys(auto key) {
    key("sKEY", sKEY);
    key("sIV", sIV);
  }
};

}  // namespace

CustomPlayerPrefes::CustomPlayerPrefes() {
  auto config = LoadSettings<SaveConfig>(std::string(kSaveConfigPath));
  if (!config) Raise("{}.json is missing", kSaveConfigPath);
  sKEY = std::move(config->sKEY);
  sIV = std::move(config->sIV);
}

void CustomPlayerPrefes::Save(std::string_view key, const std::string& text) {
  // Empty text skips encryption and is stored as an empty entry.
  Runtime::GetHost().store->Set(SlotOf(key).entryKey, text.empty() ? "" : AESUtils::AESEncrtyptToStr(text, sKEY, sIV));
  SaveToDisk(false);
}

void CustomPlayerPrefes::SaveToDisk(bool force) {
  // After a flush at second 12, an unforced save at second 20 stays unflushed until a later call,
  // either forced or past second 22.
  if (!force && Time::Now() - lastSaveTime <= AUTO_SAVE_TO_DISK_INTERVAL) return;
  Runtime::GetHost().store->Flush();
  lastSaveTime = Time::Now();
}

std::string CustomPlayerPrefes::MD5TheKey(std::string_view key) { return MD5Utils::Md5Encript(key); }

CustomPlayerPrefes::Slot& CustomPlayerPrefes::SlotOf(std::string_view key) {
  const auto found = slots.find(key);
  // A std::map keeps its elements in place, so the returned reference outlives later insertions.
  return found != slots.end() ? found->second : slots.emplace(key, Slot{MD5TheKey(key)}).first->second;
}

const std::string* CustomPlayerPrefes::Stored(const Slot& slot) {
  return Runtime::GetHost().store->Find(slot.entryKey);
}

std::string CustomPlayerPrefes::Decrypt(const std::string& stored) const {
  return AESUtils::AESDecryptToStr(stored, sKEY, sIV);
}

}  // namespace seafront

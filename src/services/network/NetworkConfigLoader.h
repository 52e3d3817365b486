/*
 * Holds the connection settings in one record and hands them out through the read-only accessors
 * of a singleton. JsonKeys ties the record's fields to their names in the stored settings, and the
 * constructor either replaces the whole record or leaves its defaults. A flag that can change at
 * run time decides which of two domains GetServerDomain returns.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"

namespace seafront::inline Network {

/// The settings of a game server's client.
struct NetworkConfig {
  std::string DevServerDomain;
  std::string ProServerDomain;
  std::vector<std::string> ProServerDomainBackUp;
  std::vector<std::string> ProServerDomainBackUpIos;
  // Eight bits wide, so it can hold 0 to 255.
  std::uint8_t MaxConnectionPerServer = 0;
  int RequestTimeout = 0;
  int ConnectionTimeout = 0;
  std::string IOSClientName;
  std::string AnClientName;
  std::string EditorClientName;
  std::string ApplicationId;
  std::string SecretKey;

  // Calls the visitor once per field, with the key's text and the field itself. A new field needs
  // a line here too, or whatever walks the keys will pass it by.
  void JsonKeys(auto key) {
    key("DevServerDomain", DevServerDomain);
    key("ProServerDomain", ProServerDomain);
    key("ProServerDomainBackUp", ProServerDomainBackUp);
    key("ProServerDomainBackUpIos", ProServerDomainBackUpIos);
    key("MaxConnectionPerServer", MaxConnectionPerServer);
    key("RequestTimeout", RequestTimeout);
    key("ConnectionTimeout", ConnectionTimeout);
    key("IOSClientName", IOSClientName);
    key("AnClientName", AnClientName);
    key("EditorClientName", EditorClientName);
    key("ApplicationId", ApplicationId);
    key("SecretKey", SecretKey);
  }
};

/// Loads the network settings once. When they are missing it logs that, and every setting is empty or 0.
class NetworkConfigLoader : public Singleton<NetworkConfigLoader> {
 public:
  static constexpr std::string_view CONFIG_DIRECTORY = "Config";

  NetworkConfigLoader();

  const std::string& DevSerDomain() const { return configModel.DevServerDomain; }
  const std::string& ProServerDomain() const { return configModel.ProServerDomain; }
  bool IsProductServer() const { return isProductServer; }
  void SetIsProductServer(bool value) { isProductServer = value; }
  // Reads the flag on each call, so a switch takes effect at the next request for the domain. A
  // returned reference points into configModel and doesn't follow the switch.
  const std::string& GetServerDomain() const { return isProductServer ? ProServerDomain() : DevSerDomain(); }
  const std::vector<std::string>& BackUpServerDomain() const { return configModel.ProServerDomainBackUp; }
  const std::vector<std::string>& GetBackUpServerDomain() const { return BackUpServerDomain(); }
  std::uint8_t MaxConnectionPerServer() const { return configModel.MaxConnectionPerServer; }
  int RequestTimeout() const { return configModel.RequestTimeout; }
  int ConnectionTimeout() const { return configModel.ConnectionTimeout; }
  const std::string& ClientName() const;
  const std::string& ApplicationId() const { return configModel.ApplicationId; }
  const std::string& SecretKey() const { return configModel.SecretKey; }

 private:
  NetworkConfig configModel;
  // Starts true, so ProServerDomain is in use until SetIsProductServer(false) is called.
  bool isProductServer = true;
};

}  // namespace seafront::inline Network

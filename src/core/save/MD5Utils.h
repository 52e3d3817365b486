#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"

namespace seafront {

/// The digest that hides a save key's name.
class MD5Utils {
 public:
  /// 32 lower-case hexadecimal digits.
  static std::string Md5Encript(std::string_view text) { return Crypto::Hex(Crypto::Md5(text)); }
};

}  // namespace seafront

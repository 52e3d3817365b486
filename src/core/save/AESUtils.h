#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"

namespace seafront {

struct DecryptionResultEntity {
  std::string ResultOfString;
  Bytes ResultOfByteArray;
};

/// The cipher of the save file: Base64 of AES-256-CBC over a byte-order mark and the UTF-8 text. Failures raise.
class AESUtils {
 public:
  struct KeyAndIV {
    Bytes key;
    Bytes iv;
  };

  /// The key is the text's own bytes; the initialisation vector is given in Base64.
  static std::string AESEncrtyptToStr(std::string_view plainText, std::string_view keyStr, std::string_view ivStr);
  static std::string AESEncrtyptToStr(std::string_view plainText, const Bytes& key, const Bytes& iv);
  static std::string EncrtyptToStr(std::string_view plainText, const Bytes& key, const Bytes& iv);

  static std::string AESDecryptToStr(std::string_view cipherText, std::string_view keyStr, std::string_view ivStr);
  static std::string AESDecryptToStr(std::string_view cipherText, const Bytes& key, const Bytes& iv);
  static std::string DecryptToStr(std::string_view cipherText, const Bytes& key, const Bytes& iv);
  static DecryptionResultEntity DecryptToStr(const Bytes& cipher, const Bytes& key, const Bytes& iv);

  /// Decrypts Base64 of eight ignored bytes, eight bytes of salt and the cipher text.
  static std::string DecryptDataFromNet(std::string_view input, std::string_view passphrase);
  static KeyAndIV DeriveKeyAndIV(const Bytes& data, const Bytes& salt, int count);
};

}  // namespace seafront

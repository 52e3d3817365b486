#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

using Bytes = std::vector<unsigned char>;

inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string_view TextOf(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Cipher, digests and their text encodings. Input that is not of the expected form raises.
class Crypto {
 public:
  /// With PKCS7 padding, a key of 32 bytes and an initialisation vector of 16.
  static Bytes EncryptAes256Cbc(const Bytes& plain, const Bytes& key, const Bytes& iv);
  static Bytes DecryptAes256Cbc(const Bytes& cipher, const Bytes& key, const Bytes& iv);

  static Bytes Md5(std::string_view data);
  static Bytes Sha256(std::string_view data);

  /// Two lower-case digits for each byte.
  static std::string Hex(const Bytes& bytes);
  /// The standard alphabet, padded, on one line.
  static std::string ToBase64(const Bytes& bytes);
  static Bytes FromBase64(std::string_view text);

  /// From the system's cryptographic source: for seeding a run.
  static std::uint64_t SecureSeed();
};

}  // namespace seafront

/*
 * Wraps OpenSSL's cipher, digest, Base64 and random functions in calls that take and return byte
 * vectors. Both AES directions share `RunAes` and both digests share `Digest`. A failure reported
 * by the cipher, digest or random calls ends in `Raise`, so callers get no error codes.
 */
#include "platform/crypto/Crypto.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/base/Error.h"

namespace seafront {
namespace {

constexpr size_t kAesKeySize = 32;
constexpr size_t kAesBlockSize = 16;
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Bytes RunAes(const Bytes& input, const Bytes& key, const Bytes& iv, bool encrypt) {
  // OpenSSL gets bare pointers and reads the full 32 and 16 bytes, so shorter vectors must be
  // stopped here.
  if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) {
    Raise("AES-256 takes a key of 32 bytes and a vector of 16, not {} and {}", key.size(), iv.size());
  }
  // The pointer frees the context on each way out, including a raise.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 16 bytes of plain text become 32, which just fits.
  Bytes output(input.size() + kAesBlockSize);
  int body = 0;
  int tail = 0;
  // The order is fixed: set up, process, finish. When decrypting, the last call checks the
  // padding, so a wrong key mostly shows up there.
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1 ||
      EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) != 1) {
    Raise("the data cannot be {}", encrypt ? "encrypted" : "decrypted");
  }
  // Cuts the buffer to what was written; decrypted data is shorter than its input.
  output.resize(body + tail);
  return output;
}

Bytes Digest(const EVP_MD* kind, std::string_view data) {
  // The kind decides the length: 16 bytes for MD5, 32 for SHA-256.
  Bytes digest(EVP_MD_get_size(kind));
  if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, kind, nullptr) != 1) Raise("the digest failed");
  return digest;
}

}  // namespace

Bytes Crypto::EncryptAes256Cbc(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  return RunAes(plain, key, iv, true);
}

Bytes Crypto::DecryptAes256Cbc(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  return RunAes(cipher, key, iv, false);
}

Bytes Crypto::Md5(std::string_view data) { return Digest(EVP_md5(), data); }

Bytes Crypto::Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }

std::string Crypto::Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Crypto::ToBase64(const Bytes& bytes) {
  // Five bytes give 7 / 3 * 4 + 1 = 9: eight characters and the closing zero that OpenSSL writes.
  // The returned length leaves that zero out.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(TextOf(text));
}

Bytes Crypto::FromBase64(std::string_view text) {
  // For "QQ==" this gives "QQ" and a padding of 2. Without any digit the search yields `npos`, and
  // adding 1 wraps to 0.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kBase64Alphabet) != std::string_view::npos) {
    Raise("the text is not Base64");
  }
  if (text.empty()) return {};
  Bytes bytes(text.size() / 4 * 3);
  EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // The decoder writes three bytes for every four characters and counts padding as zeros: "QQ=="
  // yields three bytes, of which one stays.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::uint64_t Crypto::SecureSeed() {
  std::uint64_t seed = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) != 1) Raise("the system has no random source");
  return seed;
}

}  // namespace seafront

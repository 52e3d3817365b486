/*
 * Encrypts text to Base64 and back, and also opens Base64 data that carries its own salt. The
 * overloads taking text turn key and vector into bytes and share one last step each way with the
 * byte overloads. Encryption puts a byte-order mark before the text and decryption takes it off,
 * so the two must change together. Salted data first has its key and vector derived from the
 * passphrase, then goes through the same decryption.
 */
#include "core/save/AESUtils.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace seafront {
namespace {

constexpr int kKeySize = 32;
constexpr int kIvSize = 16;
constexpr int kSaltStart = 8;
constexpr int kSaltEnd = 16;

void RequireArgument(const auto& value, std::string_view name) {
  if (value.empty()) Raise("{} can not be null", name);
}

}  // namespace

std::string AESUtils::AESEncrtyptToStr(std::string_view plainText, std::string_view keyStr, std::string_view ivStr) {
  RequireArgument(plainText, "plainText");
  RequireArgument(keyStr, "keyStr");
  RequireArgument(ivStr, "IVStr");
  return EncrtyptToStr(plainText, BytesOf(keyStr), Crypto::FromBase64(ivStr));
}

std::string AESUtils::AESEncrtyptToStr(std::string_view plainText, const Bytes& key, const Bytes& iv) {
  RequireArgument(plainText, "plainText");
  RequireArgument(key, "key");
  RequireArgument(iv, "iv");
  return EncrtyptToStr(plainText, key, iv);
}

std::string AESUtils::EncrtyptToStr(std::string_view plainText, const Bytes& key, const Bytes& iv) {
  return Crypto::ToBase64(Crypto::EncryptAes256Cbc(BytesOf(std::string(kByteOrderMark).append(plainText)), key, iv));
}

std::string AESUtils::AESDecryptToStr(std::string_view cipherText, std::string_view keyStr, std::string_view ivStr) {
  return AESDecryptToStr(cipherText, BytesOf(keyStr), Crypto::FromBase64(ivStr));
}

std::string AESUtils::AESDecryptToStr(std::string_view cipherText, const Bytes& key, const Bytes& iv) {
  RequireArgument(cipherText, "cipherText");
  RequireArgument(key, "key");
  RequireArgument(iv, "iv");
  return DecryptToStr(cipherText, key, iv);
}

std::string AESUtils::DecryptToStr(std::string_view cipherText, const Bytes& key, const Bytes& iv) {
  return DecryptToStr(Crypto::FromBase64(cipherText), key, iv).ResultOfString;
}

DecryptionResultEntity AESUtils::DecryptToStr(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  std::string text(WithoutByteOrderMark(TextOf(Crypto::DecryptAes256Cbc(cipher, key, iv))));
  // Trailing NULs are dropped, so a plain text that ends in them comes back shorter; a text of
  // NULs alone becomes empty, as npos + 1 is 0.
  text.erase(text.find_last_not_of('\0') + 1);
  return {text, BytesOf(text)};
}

std::string AESUtils::DecryptDataFromNet(std::string_view input, std::string_view passphrase) {
  const Bytes bytes = Crypto::FromBase64(input);
  if (bytes.size() < kSaltEnd) Raise("the data is too short to hold its salt");
  const Bytes salt(bytes.begin() + kSaltStart, bytes.begin() + kSaltEnd);
  const auto [key, iv] = DeriveKeyAndIV(BytesOf(passphrase), salt, 1);
  return DecryptToStr(Bytes(bytes.begin() + kSaltEnd, bytes.end()), key, iv).ResultOfString;
}

// An MD5 digest gives 16 bytes, so three blocks fill the 48 needed: the first two are the key, the
// third the vector. The block still holds the last digest when data and salt are appended, which
// chains each block to the one before.
AESUtils::KeyAndIV AESUtils::DeriveKeyAndIV(const Bytes& data, const Bytes& salt, int count) {
  // With no round, the raw data and salt would go into the key undigested.
  if (count < 1) Raise("a key needs at least one round of digests");
  Bytes material;
  Bytes block;
  while (material.size() < kKeySize + kIvSize) {
    block.insert(block.end(), data.begin(), data.end());
    block.insert(block.end(), salt.begin(), salt.end());
    for (int round = 0; round < count; ++round) block = Crypto::Md5(TextOf(block));
    material.insert(material.end(), block.begin(), block.end());
  }
  const auto ivStart = material.begin() + kKeySize;
  return {Bytes(material.begin(), ivStart), Bytes(ivStart, ivStart + kIvSize)};
}

}  // namespace seafront

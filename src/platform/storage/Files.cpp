/*
 * Reads and replaces whole files and checks relative names that come from outside. Replace never
 * writes into the target: it fills a draft beside it, forces the draft to disk and then renames it
 * over the target. Expected failures come back as an empty result or false.
 */
#include "platform/storage/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include <fmt/core.h>

#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"

namespace seafront {
namespace {

// The flush hands the C library's buffer to the system and fsync sends it on to the disk; both
// must precede the rename in Replace, or the new name could appear before its bytes. An empty text
// skips fwrite and gives an empty file.
void WriteThrough(const std::filesystem::path& file, std::string_view bytes) {
  const auto close = [](std::FILE* stream) { std::fclose(stream); };
  const std::unique_ptr<std::FILE, decltype(close)> out(std::fopen(file.c_str(), "wb"));
  const bool written = out &&
                       (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size()) &&
                       std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
  if (!written) throw std::system_error(errno, std::generic_category());
}

}  // namespace

const std::filesystem::path& Files::DataFolder() { return Runtime::GetHost().device->Info().dataFolder; }

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Fails too when the file has become shorter since its size was taken, so a partial text is
  // never returned.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::Replace(const std::filesystem::path& file, std::string_view bytes) {
  // The draft shares the target's folder, and so its file system, which rename needs. The process
  // id keeps two processes from sharing a draft: "save" in process 42 gives "save.42.part".
  const std::filesystem::path draft = fmt::format("{}.{}.part", file.string(), getpid());
  try {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    WriteThrough(draft, bytes);
    std::filesystem::rename(draft, file);
    return true;
  } catch (const std::system_error& error) {
    Log::Error(fmt::format("cannot write {}: {}", file.string(), error.what()));
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    return false;
  }
}

bool Files::StaysInFolder(std::string_view name) {
  // The unsigned type matters: bytes of UTF-8 letters above 127 would be negative in a signed char
  // and count as control characters.
  const auto isUnsafe = [](unsigned char letter) { return letter < ' ' || letter == '\\'; };
  if (name.empty() || std::ranges::any_of(name, isUnsafe)) return false;
  const std::filesystem::path path(name);
  const auto isNoName = [](const std::filesystem::path& part) { return part.empty() || part == "." || part == ".."; };
  // A trailing slash yields an empty last part. So "maps/a.txt" passes, while "maps/", "/a.txt"
  // and "maps/../a.txt" do not.
  return path.is_relative() && std::none_of(path.begin(), path.end(), isNoName);
}

}  // namespace seafront

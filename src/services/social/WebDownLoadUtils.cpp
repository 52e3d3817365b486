/*
 * Fetches users' pictures and keeps them in a map in memory and as files, with the address each
 * file came from in the key-value store. CheckHeadTexture does nothing for a picture in memory,
 * reads the file if it came from the same address, and downloads otherwise. The slow work runs as
 * routines on MainThreadDispatcher. Each success fills the map before it sends DownLoadHeadIcon,
 * so a listener can call SetUserHeadIcon straight away.
 */
#include "services/social/WebDownLoadUtils.h"

#include "core/messages/MessageManager.h"
#include "platform/base/Runtime.h"
#include "platform/net/Downloader.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/resources/ResourcePool.h"

namespace seafront::inline GameUtils {
namespace {

constexpr std::string_view kDefaultPicture = "HeadIcon/head_icon";

std::string PictureName(const std::string& userId) { return std::string(WebDownLoadUtils::NATIVE_SAVE_KEY) + userId; }

}  // namespace

WebDownLoadUtils::Pictures& WebDownLoadUtils::TextureDic() { return Runtime::Get<WebDownLoadUtils>().textureDic; }

void WebDownLoadUtils::SetUserHeadIcon(const std::string& userId, Texture& widget) {
  const bool isLoaded = !userId.empty() && TextureDic().contains(userId);
  widget.SetImage(isLoaded ? TextureDic().at(userId) : ResourcePool::Instance().GetTexture2D(kDefaultPicture));
}

void WebDownLoadUtils::CheckHeadTexture(const std::string& userId, const std::string& url) {
  // The map is keyed by the user alone, so a picture in memory is kept even if the address has
  // changed.
  if (userId.empty() || url.empty() || TextureDic().contains(userId)) return;
  const std::string name = PictureName(userId);
  // The id becomes part of a file name, and one with a slash, such as "a/b", would lead into a
  // subfolder.
  if (name.find('/') != std::string::npos || !Files::StaysInFolder(name)) return;

  const std::filesystem::path path = Files::DataFolder() / name;
  std::error_code ignored;
  // A changed address makes the file outdated and leads to a download. With the error code, a file
  // system error does not throw but counts as no file.
  if (GetUrlWithUserId(userId) == url && std::filesystem::exists(path, ignored)) {
    MainThreadDispatcher::Instance().Enqueue(LoadHeadTexture(path, userId));
  } else {
    DownLoadHeadTexture(userId, url, path);
  }
}

std::string WebDownLoadUtils::GetUrlWithUserId(const std::string& userId) {
  const std::string* url = Runtime::GetHost().store->Find(PictureName(userId));
  return url != nullptr ? *url : std::string();
}

void WebDownLoadUtils::SaveUrlWithUserId(const std::string& userId, const std::string& url) {
  Runtime::GetHost().store->Set(PictureName(userId), url);
}

// The arguments are taken by value because a routine goes on after its caller has returned, when
// references to the caller's strings could dangle.
Routine WebDownLoadUtils::LoadHeadTexture(std::filesystem::path path, std::string userId) {
  co_await NextFrame();  // A block that has just been opened listens from its first frame on.
  if (auto picture = Image::Decode(Files::Read(path).value_or(""))) {
    TextureDic()[userId] = std::move(picture);
    MessageManager::Instance().SendMessage(MessageName::DownLoadHeadIcon, userId);
  } else {
    // A file that cannot be read or decoded leads to a download from its saved address;
    // WebLoadTexture does not come back here, so this cannot loop.
    DownLoadHeadTexture(userId, GetUrlWithUserId(userId), path);
  }
}

void WebDownLoadUtils::DownLoadHeadTexture(const std::string& userId, const std::string& url,
                                           const std::filesystem::path& path) {
  if (!url.empty()) MainThreadDispatcher::Instance().Enqueue(WebLoadTexture(url, userId, path));
}

Routine WebDownLoadUtils::WebLoadTexture(std::string url, std::string userId, std::filesystem::path path) {
  const auto download = Runtime::GetHost().downloader->Get(url);
  while (!download->done) co_await NextFrame();
  const auto picture = download->Succeeded() ? Image::Decode(download->bytes) : nullptr;
  if (!picture) co_return;

  TextureDic()[userId] = picture;
  // The address is saved only once the file is written, lest it vouch for a picture that the file
  // does not hold. If writing fails, the picture still serves from memory.
  if (Files::Replace(path, picture->EncodePng())) SaveUrlWithUserId(userId, url);
  MessageManager::Instance().SendMessage(MessageName::DownLoadHeadIcon, userId);
}

}  // namespace seafront::inline GameUtils

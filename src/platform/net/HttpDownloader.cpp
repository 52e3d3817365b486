/*
 * Runs web requests through one libcurl multi session, which the first accepted request creates.
 * Get queues a transfer and hands the caller a shared Download. Poll then drops transfers nobody
 * holds any more, lets libcurl move the rest, and passes each finished result to its Download. The
 * session refers to a Download only weakly, so a caller cancels a request by letting go of it.
 */
#include "platform/net/HttpDownloader.h"

#include <algorithm>
#include <list>
#include <utility>

#include <curl/curl.h>

namespace seafront {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kWebProtocols = "http,https";
// Progress stops here while bytes still arrive, so that 1 is reached only by a transfer that
// succeeded.
constexpr float kAlmostDone = 0.99F;

/// One request, part of the session for as long as it lives.
class Transfer {
 public:
  Transfer(CURLM* multi, const std::shared_ptr<Download>& download, const std::string& url,
           std::chrono::milliseconds timeOut, size_t largestBody)
      : multi(multi), download(download), largestBody(largestBody) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // For libcurl a timeout of 0 means no limit, so anything below one millisecond is raised to 1.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(timeOut.count(), 1));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi, handle);
  }
  ~Transfer() {
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return handle; }
  bool Wanted() const { return !download.expired(); }

  // Emptying `download` makes Wanted() false, so the next Poll removes this transfer. On failure
  // the part of the body already received is not handed over.
  void Finish(CURLcode result) {
    const auto finished = std::exchange(download, {}).lock();
    finished->done = true;
    if (result != CURLE_OK) {
      finished->error = curl_easy_strerror(result);
      return;
    }
    finished->progress = 1;
    finished->bytes = std::move(body);
  }

 private:
  static size_t Receive(const char* bytes, size_t /*one*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error,
    // which reaches Finish as any other failure.
    if (transfer.body.size() + count > transfer.largestBody) return 0;
    transfer.body.append(bytes, count);
    curl_off_t total = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without a known length the total is not positive, and progress stays as it was.
    if (total > 0) {
      transfer.download.lock()->progress =
          std::min(static_cast<float>(transfer.body.size()) / static_cast<float>(total), kAlmostDone);
    }
    return count;
  }

  CURLM* multi;
  CURL* handle = curl_easy_init();
  std::weak_ptr<Download> download;
  size_t largestBody;
  std::string body;
};

}  // namespace

struct HttpDownloader::Session {
  // Declared before `transfers` and so destroyed after them: each transfer must leave the multi
  // handle before that is cleaned up.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  // A list, because libcurl keeps the address of each transfer for Receive, and elements here
  // never move.
  std::list<Transfer> transfers;
};

HttpDownloader::HttpDownloader(size_t largestBody) : largestBody(largestBody) {}
HttpDownloader::~HttpDownloader() = default;

std::shared_ptr<const Download> HttpDownloader::Get(const std::string& url, std::chrono::milliseconds timeOut) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    return std::make_shared<Download>(Download{.done = true, .error = "not a web address"});
  }
  if (!session) session = std::make_unique<Session>();
  auto download = std::make_shared<Download>();
  session->transfers.emplace_back(session->multi.get(), download, url, timeOut, largestBody);
  return download;
}

void HttpDownloader::Poll() {
  if (!session) return;
  auto& transfers = session->transfers;
  // Done before libcurl runs, so that Receive and Finish find the Download they lock still alive.
  transfers.remove_if([](const Transfer& transfer) { return !transfer.Wanted(); });
  int remaining = 0;
  curl_multi_perform(session->multi.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &remaining)) {
    std::ranges::find(transfers, message->easy_handle, &Transfer::Handle)->Finish(message->data.result);
  }
}

}  // namespace seafront

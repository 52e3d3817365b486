#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace seafront {

/// A web server on this machine, for tests of downloads. A path that it was not given answers 404.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  void Serve(const std::string& path, const std::string& body);
  /// Sends these very bytes and hangs up. With none it keeps the connection open and never answers.
  void ServeRaw(const std::string& path, std::string response);

  /// The address of a path that begins with "/".
  std::string Url(const std::string& path) const;
  /// The paths asked for so far.
  std::vector<std::string> Requests() const;

 private:
  void Run();
  std::string ResponseTo(const std::string& request);

  int listener;
  int port = 0;
  mutable std::mutex mutex;
  std::map<std::string, std::string> responses;
  std::vector<std::string> requests;
  std::thread thread;
};

}  // namespace seafront

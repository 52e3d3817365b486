/*
 * Answers HTTP requests on a loopback port from a thread of its own. Run takes one connection at a
 * time, while the test's thread fills the responses and reads the request log, so one mutex guards
 * both.
 */
#include "support/doubles/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "platform/base/Error.h"

namespace seafront {
namespace {

std::string ReadRequestHead(int connection) {
  std::string head;
  std::array<char, 1024> chunk{};
  // Searches all that has come so far, since the closing blank line may be split between two
  // reads.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t count = read(connection, chunk.data(), chunk.size());
    if (count <= 0) break;
    head.append(chunk.data(), count);
  }
  return head;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at zero, so the system picks a free one, and getsockname writes it back into
  // the address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    Raise("cannot listen on the loopback address");
  }
  port = ntohs(address.sin_port);
  // Clients that heed this variable then connect directly even where a proxy is configured.
  setenv("no_proxy", "127.0.0.1", 1);
  thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
  // Wakes the accept in which the thread is blocked, or the join would not return. The descriptor
  // is closed only once the thread has stopped using it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body) {
  ServeRaw(path, fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
}

void LoopbackServer::ServeRaw(const std::string& path, std::string response) {
  const std::scoped_lock lock(mutex);
  responses[path] = std::move(response);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::scoped_lock lock(mutex);
  return requests;
}

void LoopbackServer::Run() {
  std::vector<int> unanswered;
  for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
    const std::string response = ResponseTo(ReadRequestHead(connection));
    if (response.empty()) {
      // Held open until the loop ends, so that the client goes on waiting instead of seeing a
      // hang-up.
      unanswered.push_back(connection);
      continue;
    }
    // Without the flag, a client that has already hung up could end the test process with SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    close(connection);
  }
  for (const int connection : unanswered) close(connection);
}

std::string LoopbackServer::ResponseTo(const std::string& request) {
  // In "GET /a HTTP/1.1" the path runs from 4 to the space at 6. An empty request gives npos + 1,
  // which is 0, and so an empty path.
  const size_t start = request.find(' ') + 1;
  const std::scoped_lock lock(mutex);
  const auto found = responses.find(requests.emplace_back(request.substr(start, request.find(' ', start) - start)));
  return found == responses.end() ? "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n" : found->second;
}

}  // namespace seafront

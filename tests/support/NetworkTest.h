#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/scene/Scene.h"
#include "support/WindowTest.h"
#include "support/doubles/LoopbackServer.h"

namespace seafront {

/// For tests of downloads: a stage, and a real server, which answers in real time and not in frames.
class NetworkTest : public WindowTest {
 protected:
  void AwaitNetwork(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the network has not answered");
      std::this_thread::sleep_for(200us);
      Step();
    }
  }

  /// Waits until every routine has ended.
  void Settle() {
    Step();
    AwaitNetwork([] { return Scene::Current().JobCount() == 0; });
  }

  /// The beginning of an answer, whose rest never comes.
  static std::string CutOff(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body.substr(0, body.size() / 2);
  }

  LoopbackServer server;
};

}  // namespace seafront

#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/messages/MessageSubscription.h"
#include "platform/base/EnumNames.h"

namespace seafront {

/// Notes the messages of some names, each as its name and a first argument that is a number or a flag.
class MessageLog {
 public:
  MessageLog(std::initializer_list<MessageName> names) {
    subscription.Register(names, [this](const MessageBody& body) { lines.push_back(Describe(body)); });
  }

  /// What has been sent since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

 private:
  static std::string Describe(const MessageBody& body) {
    std::string name(NameOf(body.name));
    if (body.param.empty()) return name;
    if (const auto* number = std::any_cast<int>(&body.param[0])) return name + " " + std::to_string(*number);
    if (const auto* flag = std::any_cast<bool>(&body.param[0])) return name + (*flag ? " true" : " false");
    return name;
  }

  std::vector<std::string> lines;
  MessageSubscription subscription;
};

}  // namespace seafront

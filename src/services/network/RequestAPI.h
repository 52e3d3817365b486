#pragma once

#include <string>

#include "platform/json/Json.h"

namespace seafront::inline Network::inline Base {

enum class Method { Post = 0, Get = 1 };

/// Base of the descriptions of a server's operations.
struct RequestOperation {};

/// Base of request bodies. `Body` is the derived record, which lists its keys in `JsonKeys`.
template <class Body>
struct RequestInput {
  std::string ToJson() const { return Json::Write(static_cast<const Body&>(*this)); }
};

struct RequestOutput {
  std::string output;

  void JsonKeys(auto key) { key("output", output); }
};

/// An answer that is still encrypted.
struct ResponseEntryptOutput {
  std::string data;
  std::string meta;

  void JsonKeys(auto key) {
    key("data", data);
    key("meta", meta);
  }
};

/// One call of a game server: what is asked for, what is sent and what comes back.
template <class Operation, class Input, class Output>
struct RequestAPI {
  Operation operation;
  Input input;
  Output output;
};

}  // namespace seafront::inline Network::inline Base

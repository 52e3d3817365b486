#pragma once

#include "platform/base/Runtime.h"

namespace seafront::inline GameUtils {

/// Base of a service that exists once per run and is made on first use.
template <class T>
class Singleton {
 public:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() { return Runtime::Get<T>(); }

  virtual void OnStart() {}

 protected:
  virtual ~Singleton() = default;
};

}  // namespace seafront::inline GameUtils

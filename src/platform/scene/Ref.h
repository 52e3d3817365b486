#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace seafront {

/// Something the scene owns and everyone else points at with a `Ref`.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() { Expire(); }
  /// Makes every `Ref` to this test false.
  void Expire() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void RaiseEmptyRef();

/// A weak handle to an object or component: it tests false once its target is gone, and throws when followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit(false) Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  explicit(false) Ref(U* target) : target(target), alive(target ? target->alive : nullptr) {}
  template <std::derived_from<T> U>
  explicit(false) Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*>
  explicit(false) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// Null when the target is gone.
  T* Get() const { return target != nullptr && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!*this) RaiseEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::shared_ptr<bool> alive;
};

}  // namespace seafront

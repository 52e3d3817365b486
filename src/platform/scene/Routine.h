#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace seafront {

/// A function that spreads its work over frames with `co_await Seconds(s)`, `co_await NextFrame()` or by awaiting
/// another routine. `Component::StartRoutine` runs it.
///
/// Write routines as member functions that take their arguments by value: a reference, or a lambda's capture, would
/// dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    float wait = 0;
    Routine* awaited = nullptr;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  /// Runs up to the next wait; false when the routine has ended. What it threw is thrown on.
  bool Resume();
  /// The seconds that the last wait asked for.
  float Wait() const { return handle.promise().wait; }

  bool await_ready() const { return false; }
  void await_suspend(Handle outer) { outer.promise().awaited = this; }
  void await_resume() const {}

 private:
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Resumes in the first later frame by which that much engine time has passed.
struct Seconds {
  explicit Seconds(double seconds) : seconds(static_cast<float>(seconds)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const { routine.promise().wait = seconds; }
  void await_resume() const {}

  float seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

}  // namespace seafront

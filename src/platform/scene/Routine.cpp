/*
 * Resumes the innermost awaited routine first. When that one ends, its awaiter goes on within the
 * same call.
 */
#include "platform/scene/Routine.h"

namespace seafront {

bool Routine::Resume() {
  promise_type& promise = handle.promise();
  do {
    if (promise.awaited != nullptr && promise.awaited->Resume()) {
      promise.wait = promise.awaited->Wait();
      return true;
    }
    promise.awaited = nullptr;
    handle.resume();
    // If the body has just awaited another routine, the loop goes round and starts it at once,
    // without losing a frame.
    if (promise.error) std::rethrow_exception(promise.error);
  } while (promise.awaited != nullptr);
  return !handle.done();
}

}  // namespace seafront

/*
 * Points the standard error descriptor at /dev/null and holds a duplicate of the old one, which
 * the destructor puts back and closes.
 */
#include "platform/base/BackendHush.h"

#include <fcntl.h>
#include <unistd.h>

namespace seafront {

BackendHush::BackendHush() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int sink = original < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  dup2(sink, STDERR_FILENO);
  close(sink);
}

BackendHush::~BackendHush() {
  if (original < 0) return;
  dup2(original, STDERR_FILENO);
  close(original);
}

}  // namespace seafront

/*
 * Both methods reach one flag through Runtime::Get, so it is shared by their callers.
 */
#include "app/InitState.h"

#include "platform/base/Runtime.h"

namespace seafront {

bool InitState::IsInit() { return Runtime::Get<InitState>().isInit; }

void InitState::SetIsInit() { Runtime::Get<InitState>().isInit = true; }

}  // namespace seafront

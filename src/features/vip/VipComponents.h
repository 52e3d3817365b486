#pragma once

namespace seafront {

class ComponentTypes;

void RegisterVipComponents(ComponentTypes& types);

}  // namespace seafront

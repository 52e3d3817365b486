#pragma once

namespace seafront {

class ComponentTypes;

void RegisterMarketingComponents(ComponentTypes& types);

}  // namespace seafront

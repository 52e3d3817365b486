/*
 * Binds each marker node to the field name at the same index, and switches all of them off on
 * request.
 */
#include "screens/tutorial/map/GuideResturanComponent.h"

#include "platform/templates/Fields.h"

namespace seafront::inline Guide {

void GuideResturanComponent::Bind(Fields& fields) {
  for (size_t i = 0; i < markers.size(); ++i) fields.Required(kMarkerFields[i], markers[i]);
}

void GuideResturanComponent::HiddenGuideIcon() const {
  for (const auto& marker : markers) marker->SetActive(false);
}

}  // namespace seafront::inline Guide

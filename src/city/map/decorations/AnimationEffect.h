#pragma once

#include "core/base/ComponentBase.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// Closes and opens the restaurant's serving dish at intervals.
class AnimationEffect final : public ComponentBase {
 private:
  void Bind(Fields& fields) override { fields.Required("_PlayInterval", playInterval); }
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

  float playInterval = 0;
};

}  // namespace seafront

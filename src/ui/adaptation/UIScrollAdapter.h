#pragma once

#include "platform/widgets/Widget.h"

namespace seafront {

/// Gives the scroll view on its object the height of `adapterWidget`, keeping its top edge.
class UIScrollAdapter final : public Component {
 public:
  static constexpr float SCREEN_SCALE = 1.7777778F;

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void Adapt() const;

  Ref<Widget> adapterWidget;
};

}  // namespace seafront

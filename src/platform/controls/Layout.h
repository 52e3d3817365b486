#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace seafront {

enum class Direction { Horizontal, Vertical };

/// Places its object's children: before its first frame, and whenever it is asked to.
/// Template: `sortByName`, `hideInactive` (false: children that are switched off keep their place).
class Layout : public Component {
 public:
  virtual void Reposition() = 0;
  /// The children that get a place, in their order.
  std::vector<Node*> ChildList() const;

 protected:
  void Bind(Fields& fields) override;

 private:
  void Start() override;

  bool sortByName = false;
  bool hideInactive = true;
};

}  // namespace seafront

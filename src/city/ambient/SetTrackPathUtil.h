#pragma once

#include "platform/scene/Component.h"
#include "ui/resources/PositionDefine.h"

namespace seafront {

/// An aid for laying out a track: copies the places of an object's children into a point list, and back.
class SetTrackPathUtil final : public Component {
 public:
  void FillTargetConfig();
  void GetChildsPath() const;

  PositionDefine outputTarget;

 private:
  void Bind(Fields& fields) override;

  Ref<Node> inputParent;
};

}  // namespace seafront

/*
 * Copies positions between the children of a node and a point list, pairing them by index, so the
 * order of the children is the order of the track.
 */
#include "city/ambient/SetTrackPathUtil.h"

#include "platform/templates/Fields.h"

namespace seafront {

void SetTrackPathUtil::FillTargetConfig() {
  outputTarget.PosDefineModelList.clear();
  for (const auto& child : inputParent->Children()) outputTarget.PosDefineModelList.push_back(child->Position());
}

void SetTrackPathUtil::GetChildsPath() const {
  const auto& children = inputParent->Children();
  const auto& points = outputTarget.PosDefineModelList;
  // With five children and three points, only the first three children move.
  for (size_t i = 0; i < std::min(children.size(), points.size()); ++i) children[i]->SetPosition(points[i]);
}

void SetTrackPathUtil::Bind(Fields& fields) {
  fields.Required("_InputParent", inputParent);
  fields.Optional("_OutputTarget", outputTarget.PosDefineModelList);
}

}  // namespace seafront

/*
 * Finds two scene nodes by name and keeps references to them, so the scene is searched again only
 * when a kept reference is empty.
 */
#include "ui/resources/ResourcesHelper.h"

#include "platform/scene/Scene.h"

namespace seafront {
namespace {

Node& FoundOnce(Ref<Node>& kept, std::string_view name) {
  if (!kept) kept = Scene::At(name);
  return *kept;
}

}  // namespace

float ResourcesHelper::MapRootScale() {
  // Only the x scale is read, so the result speaks for both axes only while the root is scaled
  // evenly.
  return FoundOnce(Runtime::Get<ResourcesHelper>().mapRoot, "UI Root Map").Scale().x;
}

Node& ResourcesHelper::UIPopUpWindowRoot() {
  return FoundOnce(Runtime::Get<ResourcesHelper>().popUpWindowRoot, "UIPopUpWindowRoot");
}

}  // namespace seafront

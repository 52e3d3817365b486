/*
 * Keeps a template's copies in two places: a stack of parked ones, and a map by name of those
 * handed out. Spawn takes from the top of the stack, and Recycle parks the copy and puts it back.
 * Init must come before Spawn, because MakeCopy needs the holder kept there.
 */
#include "ui/pools/PoolPrefab.h"

#include <fmt/core.h>

#include "platform/templates/Fields.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront::inline Pool {
namespace {

constexpr int kMostFirstCopies = 1000;

void PutUnder(Node& copy, Node& parent, Vec2 position) {
  copy.SetParent(&parent);
  copy.SetRotation(0);
  copy.SetScale({1, 1});
  copy.SetPosition(position);
}

}  // namespace

PoolPrefab::PoolPrefab(Fields& fields) {
  fields.Required("poolType", poolType);
  fields.Required("prefabGo", prefabGo);
  fields.Optional("prefabNumber", prefabNumber);
  if (prefabNumber > kMostFirstCopies) fields.Fail(fmt::format("prefabNumber is above {}", kMostFirstCopies));
}

void PoolPrefab::Init(Node& holder) {
  uiRoot = holder;
  for (int i = 0; i < prefabNumber; ++i) MakeCopy();
}

Node& PoolPrefab::Spawn(Vec2 position, Node& parent) {
  // A free copy goes with the window under which it was parked.
  while (!unUsedGo.empty() && (!unUsedGo.back() || unUsedGo.back()->IsDestroyed())) unUsedGo.pop_back();
  // MakeCopy ends in Free, which pushes the new copy, so back() is valid below.
  if (unUsedGo.empty()) MakeCopy();
  Node& copy = *unUsedGo.back();
  unUsedGo.pop_back();
  PutUnder(copy, parent, position);
  onUsingGo[copy.Name()] = copy;
  return copy;
}

void PoolPrefab::Recycle(Node& copy) {
  onUsingGo.erase(copy.Name());
  Free(copy);
}

void PoolPrefab::RecycleAll() {
  // Copies still in use join the free list first, so that the second loop destroys them too.
  for (const auto& [name, copy] : std::exchange(onUsingGo, {})) {
    if (copy) Free(*copy);
  }
  for (const auto& copy : std::exchange(unUsedGo, {})) {
    if (copy) copy->Destroy();
  }
}

void PoolPrefab::MakeCopy() {
  Node& copy = prefabGo->Instantiate(&*uiRoot);
  // The count makes names unique as map keys: two first copies end in _0 and _1, the next in _2.
  copy.SetName(fmt::format("{}_{}", NameOf(poolType), currentCount++));
  Free(copy);
}

void PoolPrefab::Park(Node& copy) const {
  copy.SetPosition(ResourcesHelper::RECYCLE_POS);
  if (IsMapKind(poolType)) copy.SetActive(false);
}

void PoolPrefab::Free(Node& copy) {
  Park(copy);
  // A copy recycled twice is listed once; otherwise two Spawn calls could hand out the same node.
  if (std::ranges::find(unUsedGo, &copy, &Ref<Node>::Get) == unUsedGo.end()) unUsedGo.emplace_back(copy);
}

}  // namespace seafront::inline Pool

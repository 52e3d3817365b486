/*
 * Builds a path by even steps in x and small alternating offsets in y, after scaling both ends by
 * the same stretch.
 */
#include "core/utils/PathUtil.h"

#include "platform/base/Error.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"

namespace seafront::inline GameUtils {

std::vector<Vec2> PathUtil::GetMovePath(Vec2 startVec, Vec2 endVec, int number) {
  if (number < 1) Raise("a path needs at least one point");
  const Vec2 stretch = Vec2(0.9F, 1.1F) + Length(Scene::At("UI Root").WorldTransform().x);
  const Vec2 start = startVec * stretch;
  const Vec2 end = endVec * stretch;
  std::vector<Vec2> points{start};
  for (int i = 1; i < number; ++i) {
    const float jitter = Random::Cosmetic().Range(0.01F, 0.03F);
    points.emplace_back(points.back().x + (end.x - start.x) / static_cast<float>(number),
                        start.y + (i % 2 == 1 ? jitter : -jitter));
  }
  // Overwrites the last step: four points from x 0 to 100 lie at 0, 25, 50 and 100.
  points.back() = end;
  return points;
}

}  // namespace seafront::inline GameUtils

/*
 * Turns the JSON index of a baked atlas into pages and sprite frames. The pages are created first,
 * since each frame points to its page. The mean density of the sprites goes to every page, which
 * uses it to choose between its full and half size.
 */
#include "platform/render/Atlas.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"

namespace seafront {
namespace {

Vec2 PairAt(const nlohmann::json& numbers, size_t first = 0) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

/// Pixels per layout unit, averaged over the area of all sprites.
float MeanDensity(const nlohmann::json& sprites) {
  // Areas are summed before dividing, so large sprites weigh more. A sprite of 200 by 100 pixels
  // with a size of 100 by 50 gives 20000 / 5000 = 4, whose root is 2 pixels per unit.
  float pixels = 0;
  float units = 0;
  for (const auto& sprite : sprites) {
    const Vec2 baked = PairAt(sprite.at("rect"), 2);
    const Vec2 size = PairAt(sprite.at("size"));
    pixels += baked.x * baked.y;
    units += size.x * size.y;
  }
  return units > 0 ? std::sqrt(pixels / units) : 0;
}

}  // namespace

Atlas::Atlas(const std::string& path, std::string_view index) : name(std::filesystem::path(path).stem()) {
  try {
    const auto json = nlohmann::json::parse(index);
    const float density = MeanDensity(json.at("sprites"));
    for (const auto& page : json.at("pages")) {
      // The deque keeps earlier pages in place as it grows, which the page pointers in the frames
      // rely on.
      Image& image = pages.emplace_back(page.at("file").get<std::string>(),
                                        Vec2{page.at("width").get<float>(), page.at("height").get<float>()});
      image.SetHalf(page.at("halfFile"), density);
    }
    for (const auto& [spriteName, sprite] : json.at("sprites").items()) {
      const Vec2 corner = PairAt(sprite.at("rect"));
      SpriteFrame frame{.name = spriteName,
                        .page = &pages.at(sprite.at("page").get<size_t>()),
                        .pixels = {corner, corner + PairAt(sprite.at("rect"), 2)},
                        .size = PairAt(sprite.at("size")),
                        .opaque = sprite.value("opaque", false)};
      if (frame.size.x <= 0 || frame.size.y <= 0) Raise("sprite \"{}\" has no size", spriteName);
      if (sprite.contains("pivot")) frame.pivot = PairAt(sprite["pivot"]);
      if (sprite.contains("border")) {
        const auto& border = sprite["border"];
        frame.border = {border.at(0), border.at(1), border.at(2), border.at(3)};
      }
      sprites.push_back(std::move(frame));
    }
  } catch (const std::exception& error) {
    Raise("{}: {}", path, error.what());
  }
}

}  // namespace seafront

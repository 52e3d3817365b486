#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Atlas.h"

namespace seafront {

/// Every sprite of every atlas, under names that are unique across all of them. What it hands out lasts for the run.
class SpriteLibrary {
 public:
  SpriteLibrary();

  /// Null when there is no such sprite.
  static const SpriteFrame* Find(std::string_view name);
  /// Null when there is no such atlas.
  static const Atlas* FindAtlas(std::string_view name);
  /// The pages of all atlases, the largest first.
  static const std::vector<const Image*>& Pages();

 private:
  std::deque<Atlas> atlases;
  std::vector<const Image*> pages;
  std::unordered_map<std::string_view, const SpriteFrame*> sprites;
};

/// A field that names a sprite.
bool ParseField(std::string_view text, const SpriteFrame*& value);

}  // namespace seafront

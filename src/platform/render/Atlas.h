#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/SpriteFrame.h"

namespace seafront {

/// Sprites that were baked onto the same pages.
class Atlas {
 public:
  /// Reads the index that the bake wrote as `path`; raises, naming the file, when it is damaged.
  Atlas(const std::string& path, std::string_view index);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  const std::string& Name() const { return name; }
  const std::deque<Image>& Pages() const { return pages; }
  const std::vector<SpriteFrame>& Sprites() const { return sprites; }

 private:
  std::string name;
  std::deque<Image> pages;
  std::vector<SpriteFrame> sprites;
};

}  // namespace seafront

/*
 * Loads all atlases once and indexes their sprites by name; the static lookups then read the one
 * instance that `Runtime` holds. The indexes only point into the atlases, so these must stay where
 * they are.
 */
#include "platform/render/SpriteLibrary.h"

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/resources/Resources.h"

namespace seafront {

SpriteLibrary::SpriteLibrary() {
  const Resources& resources = *Runtime::GetHost().resources;
  for (const std::string& path : resources.List("Atlas", ".json")) {
    // A deque does not move its elements as it grows, so the frame pointers and the names used as
    // keys stay valid.
    for (const SpriteFrame& frame : atlases.emplace_back(path, resources.Read(path).value_or("")).Sprites()) {
      if (!sprites.emplace(frame.name, &frame).second) Raise("{}: another atlas has a sprite \"{}\"", path, frame.name);
    }
    for (const Image& page : atlases.back().Pages()) pages.push_back(&page);
  }
  // Pages of equal area keep their loading order.
  std::ranges::stable_sort(pages, std::greater(), [](const Image* page) { return page->Size().x * page->Size().y; });
}

const SpriteFrame* SpriteLibrary::Find(std::string_view name) {
  const auto& sprites = Runtime::Get<SpriteLibrary>().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second;
}

const Atlas* SpriteLibrary::FindAtlas(std::string_view name) {
  const auto& atlases = Runtime::Get<SpriteLibrary>().atlases;
  const auto found = std::ranges::find(atlases, name, &Atlas::Name);
  return found == atlases.end() ? nullptr : &*found;
}

const std::vector<const Image*>& SpriteLibrary::Pages() { return Runtime::Get<SpriteLibrary>().pages; }

bool ParseField(std::string_view text, const SpriteFrame*& value) {
  // An unknown name also overwrites the field, with null.
  value = SpriteLibrary::Find(text);
  return value != nullptr;
}

}  // namespace seafront

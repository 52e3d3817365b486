/*
 * Builds a mesh for one sprite frame and draws it: whole, stretched between fixed borders, tiled,
 * or cut to a fill amount. Setters ask for a new shape only when a value really changes, and
 * BuildMesh picks the layout from the type, then cuts it if it is not full. A flip mirrors the
 * pivot and the texture positions, while the corners stay in their usual order. The building steps
 * need a frame, which BuildMesh checks before it calls them.
 */
#include "platform/widgets/Sprite.h"

#include <numbers>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/base/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr int kMostTilesEachWay = 256;

}  // namespace

void Sprite::SetSpriteName(std::string_view name) {
  if (frame != nullptr && frame->name == name) return;
  SetFrame(SpriteLibrary::Find(name));
  if (frame == nullptr && !name.empty()) Log::Error(fmt::format("{}: unknown sprite \"{}\"", Object().Path(), name));
}

void Sprite::SetFrame(const SpriteFrame* value) {
  if (std::exchange(frame, value) != value) Reshape();
}

void Sprite::MakePixelPerfect() {
  if (frame != nullptr) SetSize(frame->size);
}

void Sprite::SetFillAmount(float value) {
  // A NaN, as from dividing zero by zero, counts as empty. Stored as it is, it would differ even
  // from itself and reshape the sprite at every call.
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (std::exchange(fill, value) != value) Reshape();
}

void Sprite::SetFlip(Flip value) {
  if (std::exchange(flip, value) != value) Reshape();
}

void Sprite::Bind(Fields& fields) {
  Widget::Bind(fields);
  if (std::string name; fields.Optional("sprite", name) && !name.empty()) {
    frame = SpriteLibrary::Find(name);
    if (frame == nullptr) fields.Fail(fmt::format("unknown sprite \"{}\"", name));
  }
  fields.Optional("type", type);
  if (float amount = 0; fields.Optional("fill", amount)) SetFillAmount(amount);
  fields.Optional("fillDirection", fillDirection);
  fields.Optional("invert", invert);
  fields.Optional("flip", flip);
  fields.Optional("fit", fit);
}

Vec2 Sprite::ContentSize() const {
  if (frame == nullptr) return {};
  if (IsSliced() || type == Type::Tiled) return frame->size;
  // A plain picture keeps its proportions: 100 by 50 with a width of 200 becomes 200 by 100, and a
  // height counts only without a width.
  return frame->size * (width ? *width / frame->size.x : height ? *height / frame->size.y : 1);
}

Vec2 Sprite::ContentPivot() const { return frame != nullptr && !fit ? Mirrored(frame->pivot) : Widget::ContentPivot(); }

bool Sprite::IsSliced() const {
  // Needs a frame. Filled pictures with a border are sliced as well, so that a bar keeps its ends.
  return (type == Type::Sliced || type == Type::Filled) && !fit && frame->border != Border();
}

Vec2 Sprite::Mirrored(Vec2 fraction) const {
  return {flip == Flip::Horizontal || flip == Flip::Both ? 1 - fraction.x : fraction.x,
          flip == Flip::Vertical || flip == Flip::Both ? 1 - fraction.y : fraction.y};
}

Rect Sprite::Area() const {
  const Rect bounds = Bounds();
  if (!fit) return bounds;
  const Vec2 room = bounds.Size() / frame->size;
  const Vec2 size = frame->size * std::min(room.x, room.y);
  return {-Pivot() * size, (1.0F - Pivot()) * size};
}

void Sprite::BuildMesh(Mesh& built) {
  if (frame == nullptr || fill <= 0) return;
  const Rect area = Area();
  if (type == Type::Tiled) {
    AddTiles(built, area);
  } else if (!IsSliced()) {
    AddPart(built, area, {{0, 0}, {1, 1}});
  } else if (fillDirection == FillDirection::Radial) {
    AddSlices(built, area);
  } else {
    // A bar is shortened, and so keeps its round end, until only its two ends are left.
    const Border& border = frame->border;
    const Vec2 ends{border.left + border.right, border.bottom + border.top};
    const int along = fillDirection == FillDirection::Vertical ? 1 : 0;
    // The ends shrink with the bar's thickness, just as AddSlices will shrink them: 20 of border
    // across a bar 10 thick halves both ends.
    const float thinning = std::min(area.Size()[1 - along] / std::max(ends[1 - along], 1.0F), 1.0F);
    AddSlices(built, FilledPart(area, ends[along] * thinning));
  }
  // A bar held at its least length is cut here to its true fill; tiles, plain pictures and radial
  // fills are cut only here.
  if (fill < 1) built = CutToFill(built, area);
}

void Sprite::AddPart(Mesh& built, const Rect& area, const Rect& fractions) const {
  built.AddRect(area, {frame->Uv(Mirrored(fractions.min)), frame->Uv(Mirrored(fractions.max))});
}

void Sprite::AddSlices(Mesh& built, const Rect& area) const {
  const Border& border = frame->border;
  const Vec2 oneCut = Mirrored(Vec2(border.left, border.bottom) / frame->size);
  const Vec2 otherCut = Mirrored(1.0F - Vec2(border.right, border.top) / frame->size);
  // Mirroring swaps the cuts: borders of 10 and 20 in a width of 40 give 0.25 and 0.5, but flipped
  // 0.75 and 0.5, so they are put in rising order again.
  const std::array<Vec2, 4> cuts{Vec2(0), glm::min(oneCut, otherCut), glm::max(oneCut, otherCut), Vec2(1)};

  // Where the border does not fit, it shrinks both ways alike, so that round corners stay round.
  const Vec2 before = cuts[1] * frame->size;
  const Vec2 after = (1.0F - cuts[2]) * frame->size;
  const Vec2 room = area.Size() / glm::max(before + after, Vec2(std::numeric_limits<float>::epsilon()));
  const float scale = std::min({room.x, room.y, 1.0F});
  const std::array<Vec2, 4> lines{area.min, area.min + before * scale, area.max - after * scale, area.max};

  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      AddPart(built, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
              {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
    }
  }
}

void Sprite::AddTiles(Mesh& built, const Rect& area) const {
  // With tiles 100 wide, an area of 250 takes three columns, the last showing half its picture.
  const glm::ivec2 count(glm::clamp(glm::ceil(area.Size() / frame->size), 0.0F, float{kMostTilesEachWay}));
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect tile =
          area.Intersection({area.min + Vec2(x, y) * frame->size, area.min + Vec2(x + 1, y + 1) * frame->size});
      AddPart(built, tile, {{0, 0}, tile.Size() / frame->size});
    }
  }
}

Rect Sprite::FilledPart(const Rect& area, float leastLength) const {
  const int along = fillDirection == FillDirection::Vertical ? 1 : 0;
  const float whole = area.Size()[along];
  const float unfilled = whole - std::min(std::max(whole * fill, leastLength), whole);
  Rect part = area;
  invert ? part.min[along] += unfilled : part.max[along] -= unfilled;
  return part;
}

Mesh Sprite::CutToFill(const Mesh& whole, const Rect& area) const {
  const float sense = invert ? -1 : 1;
  if (fillDirection != FillDirection::Radial) {
    const Rect part = FilledPart(area, 0);
    return whole.Cut(invert ? part.min : part.max,
                     (fillDirection == FillDirection::Vertical ? Vec2(0, -1) : Vec2(-1, 0)) * sense);
  }
  const float angle = fill * 2 * std::numbers::pi_v<float>;
  // The hand runs clockwise from the top, or the other way if inverted, and this points to the
  // side it has swept: at a quarter it is straight up, which leaves the top right quarter.
  const Vec2 behindHand{-std::cos(angle) * sense, std::sin(angle)};
  Mesh firstHalf = whole.Cut(area.Centre(), {sense, 0});
  if (fill <= 0.5F) return firstHalf.Cut(area.Centre(), behindHand);
  // Two cuts through the centre leave at most half, so a larger fill takes the first half whole
  // and adds the swept part of the other.
  firstHalf.Append(whole.Cut(area.Centre(), {-sense, 0}).Cut(area.Centre(), behindHand));
  return firstHalf;
}

bool Sprite::FillsItsBounds(const Canvas& canvas) const {
  // When the sprite is turned, its bounding box reaches past the picture, and Cover would be given
  // pixels that are not painted.
  const bool isUpright = canvas.toPixels.x.y == 0 && canvas.toPixels.y.x == 0;
  return frame->opaque && fill >= 1 && tint.a * canvas.alpha >= 1 && !material && isUpright;
}

void Sprite::Draw(const Canvas& canvas) {
  if (FillsItsBounds(canvas)) canvas.picture.Cover(canvas.toPixels.Bounds(mesh.bounds));
  DrawTextured(canvas, mesh, *frame->page, isSetGray);
}

}  // namespace seafront

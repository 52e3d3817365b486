/*
 * Covers the steps between picture files and draw calls: batching of meshes, triangulation, bitmap
 * scaling, image decoding, and the loading of materials and atlases. The first tests need no
 * engine; those on RenderResources replace resource files through the host before loading them.
 */
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Triangulation.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Batching, JoinsEarlierCallsOnlyWhereTheOrderCannotShow) {
  Mesh square;
  square.AddRect({{0, 0}, {10, 10}}, {});
  DrawList picture;
  // Each square is 10 wide, so two calls overlap when their x differs by less than 10.
  const auto add = [&](float x, Paint::Program program) { picture.Add(square, {.origin = {x, 0}}, {program}, {}); };
  picture.Begin({100, 100}, 1, {});
  for (const float x : {0.0F, 20.0F, 40.0F}) {
    add(x, Paint::Program::Solid);
    add(x, Paint::Program::Gray);
  }
  // Lies outside the 100 wide view and adds no call. The six squares before it make two calls,
  // since each can join the earlier call of its program without passing over a square it overlaps.
  add(200, Paint::Program::Sweep);
  EXPECT_EQ(picture.DrawCalls(), 2);
  // Covers 25 to 35 and so overlaps the gray square at 20 to 30. Joining the solid call would put
  // it beneath that square, so it needs a third call.
  add(25, Paint::Program::Solid);
  EXPECT_EQ(picture.DrawCalls(), 3);
}

TEST(Triangulating, CoversAnyOutlineExactlyOnce) {
  const std::vector<std::vector<Vec2>> outlines{
      {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
      {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}},
      {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}},
      {{0, 0}, {9, 0}, {9, 9}, {2, 9}, {2, 4}, {5, 4}, {5, 6}, {4, 6}, {4, 7}, {7, 7}, {7, 2}, {0, 2}}};
  for (const auto& outline : outlines) {
    const auto indices = Triangulate(outline);
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      // Absolute areas cannot cancel out, so triangles that overlap or leave the outline push the
      // sum above the outline's own area.
      area += std::abs(SignedArea(std::array{outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]}));
    }
    EXPECT_EQ(area, SignedArea(outline));
  }
}

TEST(Bitmaps, HalveToTheMeanOfEachChannel) {
  Bitmap bitmap(2, 2);
  bitmap.bytes = {255, 0, 10, 255, 255, 0, 20, 255, 255, 0, 30, 0, 255, 4, 40, 0};
  // The second channel is 4 / 4 = 1, the third 100 / 4 = 25, and alpha 510 / 4 = 127.5 rounds up
  // to 128.
  EXPECT_THAT(bitmap.Halved().bytes, testing::ElementsAre(255, 1, 25, 128));
}

TEST(Pictures, FromOutsideSurviveARoundTripAndAreDrawnPremultiplied) {
  Bitmap bitmap(2, 1);
  bitmap.bytes = {200, 100, 50, 128, 1, 2, 3, 255};
  const auto image = Image::Decode(Image::Decode(bitmap.EncodePng())->EncodePng());
  ASSERT_TRUE(image);
  // Premultiplying gives 200 * 128 / 255 = 100. Encoding has to give back the plain colours, or
  // the second decoding would multiply again and halve them once more.
  EXPECT_THAT(image->Pixels()->bytes, testing::ElementsAre(100, 50, 25, 128, 1, 2, 3, 255));
}

TEST(Pictures, AreRefusedWhenDamagedOrHuge) {
  const std::string good = Bitmap(64, 64).EncodePng();
  for (const std::string& bad :
       {std::string(), std::string("<html>"), good.substr(0, good.size() / 2),
        std::string("\xFF\xD8\xFF\xC0\1\1\1\1\1\1\1\1"), Bitmap(Bitmap::kMaxSide + 1, 1).EncodePng()}) {
    EXPECT_FALSE(Image::Decode(bad));
  }
}

using RenderResources = RunTest;

TEST_F(RenderResources, EachLoadedMaterialIsACopy) {
  host.resources.Override("Material/A.json", R"({"shader": "Additive", "queue": 3002, "floats": {"_X": 2}})");
  // Changes a copy that is dropped at once; the next Load must still read 2 from the file.
  Material::Load("Material/A")->SetFloat("_X", 5);
  const auto material = Material::Load("Material/A");
  EXPECT_EQ(material->GetFloat("_X"), 2);
  EXPECT_EQ(material->RenderQueue(), 3002);
  // A missing file gives an empty result, whereas a broken one throws.
  EXPECT_FALSE(Material::Load("Material/Missing"));
}

TEST_F(RenderResources, BrokenFilesAreNamed) {
  for (const char* broken :
       {"{", R"({"shader": "Toon"})", R"({"shader": "Plain", "sprite": "nothing"})",
        R"({"shader": "Plain", "flaots": {}})", R"({"shader": "Plain", "vectors": {"_A": [1]}})"}) {
    host.resources.Override("Material/A.json", broken);
    EXPECT_THAT([] { Material::Load("Material/A"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Material/A.json")));
  }
  EXPECT_THAT(
      [] {
        // The sprite points to page 0 of an empty list of pages.
        Atlas("Atlas/A.json", R"({"pages": [], "sprites": {"a": {"page": 0, "rect": [0, 0, 1, 1], "size": [1, 1]}}})");
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("Atlas/A.json")));
}

}  // namespace
}  // namespace seafront

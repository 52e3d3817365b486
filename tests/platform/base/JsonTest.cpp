/*
 * Writes and reads a record through its one list of keys, then feeds damaged saves to the reader
 * that must report them instead of throwing.
 */
#include "platform/json/Json.h"

#include <tsl/ordered_map.h>

#include "support/RunTest.h"

namespace seafront {
namespace {

struct Crate {
  enum class Kind { Empty, Full };

  std::string label = "none";
  Kind kind{};
  std::optional<double> weight;
  tsl::ordered_map<int, std::vector<bool>> shelves;

  // The same list serves reading and writing, so the order of the calls is the order in the text.
  // The size is a temporary value: it is written, but what the text holds for it is ignored.
  void JsonKeys(auto key) {
    key("Label", label);
    key("Count", shelves.size());
    key("Kind", kind);
    key("Weight", weight);
    key("Shelves", shelves);
  }
};

TEST_F(RunTest, ARecordKeepsTheOrderOfItsKeysAndOfItsDictionaries) {
  // Shelf 9 comes before shelf 1, which a sorted map would not keep.
  const std::string text = R"({"Label":"a\"b","Count":2,"Kind":1,"Weight":null,"Shelves":{"9":[true],"1":[]}})";
  EXPECT_EQ(Json::Write(Json::Read<Crate>(text)), text);
  EXPECT_EQ(Json::Write(Json::Read<Crate>(R"({"Count":"ignored","Other":1,"Weight":0.1})")),
            R"({"Label":"none","Count":0,"Kind":0,"Weight":0.1,"Shelves":{}})");

  // An empty save yields no value and counts as no error, unlike the damaged ones below, each of
  // which must leave an error naming the crate.
  EXPECT_FALSE(Json::ReadSaved<Crate>("", "crate"));
  EXPECT_THAT(host.errors, testing::IsEmpty());
  for (const char* damaged : {"{", "[]", "null", R"({"Label":1})", R"({"Kind":1e10})", R"({"Shelves":{"x":[]}})"}) {
    EXPECT_FALSE(Json::ReadSaved<Crate>(damaged, "crate")) << damaged;
    EXPECT_TRUE(host.TakeError("crate")) << damaged;
  }
}

}  // namespace
}  // namespace seafront

/*
 * Feeds small CSV tables to Localization and reads them back as texts and as labels. Tables add up
 * cell by cell: a later Load replaces the cells it fills and leaves the rest standing.
 */
#include "platform/localization/Localization.h"

#include "support/StageTest.h"

namespace seafront {
namespace {

using LocalizationTable = StageTest;

TEST_F(LocalizationTable, ReadsQuotesAndLineBreaksAndFallsBack) {
  // The doubled backslash reaches the parser as a backslash and an n and becomes a line break, as
  // the real one inside the German quotes does.
  Localization::Load("\xEF\xBB\xBFKEY,English,German\r\nq,\"a, \"\"b\"\"\\nc\",\"x\ny\"\r\n\nempty,one,\nshort,two");
  Localization::Load("KEY,German,Thai\nshort,zwei,song\n");
  EXPECT_EQ(Localization::Get("q"), "a, \"b\"\nc");
  EXPECT_EQ(Localization::Get("short"), "two");
  Localization::SetLanguage("German");
  EXPECT_EQ(Localization::Get("q"), "x\ny");
  EXPECT_EQ(Localization::Get("empty"), "one");
  EXPECT_EQ(Localization::Get("short"), "zwei");
  for (const char* language : {"Thai", "Klingon"}) {
    Localization::SetLanguage(language);
    EXPECT_EQ(Localization::Get("empty"), "one");
  }
  EXPECT_EQ(Localization::Get(""), "");
  EXPECT_EQ(Localization::Get("absent"), "absent");
  EXPECT_TRUE(host.TakeError("no key \"absent\""));
}

TEST_F(LocalizationTable, LabelsFollowTheLanguageWhichOutlivesTheRun) {
  Localization::Load("KEY,English,German\nhi,Hi# you,Hallo# du");
  Show(R"(<Label name="Shown" key="hi"/><Label name="Hidden" key="hi"/>)");
  EXPECT_EQ(TextOf("Shown"), "Hi, you");
  // An inactive label misses the change and must catch up when enabled.
  At("Hidden").SetActive(false);
  Localization::SetLanguage("German");
  At("Hidden").SetActive(true);
  EXPECT_EQ(TextOf("Shown"), "Hallo, du");
  EXPECT_EQ(TextOf("Hidden"), "Hallo, du");
  Step();
  // Leaves just the committed entries, so the language must have been committed by now.
  host.store.DropUncommitted();
  Restart();
  EXPECT_EQ(Localization::Language(), "German");
}

}  // namespace
}  // namespace seafront

/*
 * Checks how tagged conversation text is split into the successive texts shown while it is typed,
 * where every step already holds all the closed tag pairs, so no half-written tag appears.
 */
#include "screens/tutorial/Conversation.h"

#include <gmock/gmock.h>

namespace seafront {
namespace {

std::vector<std::string> Typing(std::string_view text) { return Conversation::FilterString(text).Keystrokes(); }

TEST(Conversation, IsTypedACharacterAtATimeInsideWholeTags) {
  using testing::ElementsAre;
  EXPECT_THAT(Typing("[a]Hi[-] [b]x[-] [c]y[-]"),
              ElementsAre("[a]H[-][b][-][c][-]", "[a]Hi[-][b][-][c][-]", "[a]Hi[-][b] [-][c][-]",
                          "[a]Hi[-][b] x[-][c][-]", "[a]Hi[-][b] x[-][c] [-]", "[a]Hi[-][b] x[-][c] y[-]"));
  // Characters of two and three UTF-8 bytes still take one step each.
  EXPECT_THAT(Typing("[a]é海[-][b]へ[-]"), ElementsAre("[a]é[-][b][-]", "[a]é海[-][b][-]", "[a]é海[-][b]へ[-]"));
  // Text after the last closing tag is dropped.
  EXPECT_THAT(Typing("[a]x[-] tail"), ElementsAre("[a]x[-]"));
  for (const char* untagged : {"", "plain", "[a]open"}) EXPECT_THAT(Typing(untagged), testing::IsEmpty());
  EXPECT_NO_THROW(Typing("]]x[[y]["));
}

}  // namespace
}  // namespace seafront

/*
 * Parts a tagged text into a frame of tags and the words between them, then types the words back
 * into a copy of the frame. Keystrokes must insert the segments in their stored order, because
 * each index counts the words before it.
 */
#include "screens/tutorial/Conversation.h"

#include <utility>

#include "platform/base/Strings.h"

namespace seafront::inline Guide {
namespace {

constexpr char FilterSingBefore = '[';
constexpr char FilterSingAfter = ']';

}  // namespace

Conversation Conversation::FilterString(std::string_view text) {
  Conversation conversation;
  std::string content;
  size_t earlierContent = 0;
  int tags = 0;
  int depth = 0;
  for (const char byte : text) {
    if (byte == FilterSingBefore && ++tags % 2 == 0) {
      // In "[FF0000]Hi[-][00FF00]Yo[-]" the second '[' stores "Hi" at 8, the frame's length so
      // far. The fourth stores "Yo" at 19 bytes of frame plus 2 of "Hi", which is 21.
      const size_t index = conversation.frame.size() + earlierContent;
      earlierContent += content.size();
      conversation.segments.push_back({index, std::exchange(content, {})});
    }
    if (byte == FilterSingBefore) ++depth;
    (depth > 0 || byte == FilterSingAfter ? conversation.frame : content) += byte;
    if (byte == FilterSingAfter) --depth;
  }
  return conversation;
}

std::vector<std::string> Conversation::Keystrokes() const {
  std::vector<std::string> keystrokes;
  std::string text = frame;
  for (const auto& [index, content] : segments) {
    for (size_t typed = 0; typed < content.size(); ++typed) {
      text.insert(index + typed, 1, content[typed]);
      // Records the text only after a character's last byte, so a label never gets half of a
      // multi-byte one.
      if (typed + 1 == content.size() || !ContinuesCharacter(content[typed + 1])) keystrokes.push_back(text);
    }
  }
  return keystrokes;
}

}  // namespace seafront::inline Guide

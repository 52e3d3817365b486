#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seafront::inline Guide {

/// One coloured stretch of a conversation.
struct FilterStringModel {
  size_t index = 0;  ///< The byte of the frame at which it goes, once the segments before it are in.
  std::string content;
};

/// A text of the guide, parted into its colour tags and the words that are typed between them.
///
/// Such a text is a row of segments, "[RRGGBB]words[-]". What stands between two of them is typed with the second.
struct Conversation {
  static Conversation FilterString(std::string_view text);

  /// What a label shows after each typed character. Every one of these has all the tags, whole.
  std::vector<std::string> Keystrokes() const;

  std::vector<FilterStringModel> segments;
  std::string frame;
};

}  // namespace seafront::inline Guide

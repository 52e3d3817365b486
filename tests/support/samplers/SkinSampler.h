#pragma once

#include <array>
#include <string_view>

namespace seafront {

/// A template that puts shared parts of the skin on show.
struct SkinSample {
  std::string_view name;
  std::string_view xml;
};

/// Between them they use every template under Windows/Common.
extern const std::array<SkinSample, 3> kSkinSamples;

}  // namespace seafront

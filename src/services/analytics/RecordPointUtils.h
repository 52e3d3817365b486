#pragma once

namespace seafront::inline RecordPoint {

/// The names of the social network's app events.
struct FaceBookLogEventName {
  static constexpr const char* LOGIN_1 = "AppOpen_1+";
  static constexpr const char* LOGIN_5 = "AppOpen_5+";
  static constexpr const char* LOGIN_10 = "AppOpen_10+";
};

/// Reports the first, fifth and tenth launch. Any other launch reports nothing.
class RecordPointUtils {
 public:
  /// To the attribution service.
  static void AdjustOpenAppPoint();
  /// To the social network.
  static void SocialOpenAppPoint();
};

}  // namespace seafront::inline RecordPoint

#pragma once

namespace seafront::inline Hotel {

/// The hotel's saved record.
struct HotelModel {
  int Level = 1;
  bool IsHadSafety = false;  ///< The guard is hired.
  bool IsHadCamare = false;  ///< The camera is installed.

  void JsonKeys(auto key) {
    key("Level", Level);
    key("IsHadSafety", IsHadSafety);
    key("IsHadCamare", IsHadCamare);
  }
};

}  // namespace seafront::inline Hotel

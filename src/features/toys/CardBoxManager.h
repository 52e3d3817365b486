#pragma once

#include <string>

#include <tsl/ordered_map.h>

namespace seafront {

/// The player's stock of unopened card boxes.
class CardBoxManager {
 public:
  void Init();

  int GetEnableUseCountByType(int boxType) const;
  void ObtainUseCountByType(int boxType, int count);
  /// Takes nothing when the stock holds fewer.
  void UseCardBox(int boxType, int count);
  bool IsExistEnableUseBox() const;
  void Save() const;

 private:
  void AnnounceAndSave() const;

  bool isInit = false;
  tsl::ordered_map<std::string, int> currentCardBoxSaveDic;
};

}  // namespace seafront

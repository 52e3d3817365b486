#pragma once

namespace seafront {

/// Tells the player that the game cannot save, once, with the cause. The store goes on trying at each flush; the tip
/// comes again only after a save has succeeded in between.
class SaveFailureTip {
 public:
  /// Looks at how the last commit went.
  void Update();

 private:
  bool told = false;
};

}  // namespace seafront

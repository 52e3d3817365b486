#pragma once

#include <vector>

#include "ui/windows/WindowBase.h"

namespace seafront::inline Guide {

class BaseGuideStep;

/// The tutorial's window. The forced steps share one opening of it; each follow-up step has its own.
class GuideView final : public WindowBase {
 public:
  /// Starts the step that the guide index names.
  void StartGuide();
  /// Hands the player over to the main screen.
  static void CloseThisGuide();

 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;

  std::vector<Ref<BaseGuideStep>> stepArray;
  Ref<Node> backgroundGo;
};

}  // namespace seafront::inline Guide

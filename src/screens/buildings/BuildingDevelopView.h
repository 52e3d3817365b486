#pragma once

#include "core/base/BuildingType.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

class Grid;
class ScrollView;
class Widget;

/// Lists every decoration stage of a building with the level it needs. Slot 0 of its context is the `BuildingType`.
class BuildingDevelopView final : public WindowBase {
 public:
  void InitView(BuildingType type);

 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnShowWindow(const WindowContext& context) override;

  Ref<Node> clostBtn;
  Ref<Grid> uiGrid;
  Ref<ScrollView> scrollView;
  Ref<Widget> dargScrollView;
  Ref<Widget> scrollViewBgWidget;
};

}  // namespace seafront

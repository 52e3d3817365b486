/*
 * Declares the window that presents a single toy record: showing it wires the buttons and passes
 * the record on to InitView, which fills the showcase.
 */
#pragma once

#include "features/toys/BaseToySaveModel.h"
#include "features/toys/album/ToyLevelInfoView.h"
#include "features/toys/looks/ToyShowcase.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Presents one toy, such as the prize of a pack.
class ToyDetailView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  void InitView(const BaseToySaveModel& toy);
  // Both click handlers are static, since they work through the window's id and a message.
  static void ClickMoreGlodGo();
  static void ClickCloseGo();

  Ref<Node> closeGo;
  Ref<Node> glowGo;
  Ref<Node> moreGlodBtnGo;
  Ref<Node> helpBtnGo;
  Ref<ToyLevelInfoView> toyLevelInfoView;
  ToyShowcase showcase;
};

}  // namespace seafront

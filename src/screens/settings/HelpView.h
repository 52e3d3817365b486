#pragma once

#include <vector>

#include "ui/windows/WindowBase.h"

namespace seafront {

/// Three pages on how to play, leafed through with two arrows.
class HelpView final : public WindowBase {
 public:
  // Where a page waits, right and left of the page area.
  static constexpr Vec2 BeginPos{1300, 0};
  static constexpr Vec2 EndPos{-1300, 0};

 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;

  /// Goes on by `step` pages: the page shown leaves for `exit` and the new one comes from `entrance`.
  void Turn(int step, Vec2 entrance, Vec2 exit);

  std::vector<Ref<Node>> contentList;
  Ref<Node> closeBtn;
  Ref<Node> rightBtn;
  Ref<Node> leftBtn;
  Ref<Node> greenPoint;
  Ref<Node> contentBg;
  int curSelectIndex = 0;
};

}  // namespace seafront

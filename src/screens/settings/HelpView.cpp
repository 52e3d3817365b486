/*
 * Leafs through a ring of help pages. Both arrows call Turn, which slides the current page out,
 * moves curSelectIndex on and slides the new page in.
 */
#include "screens/settings/HelpView.h"

#include "platform/animation/Tween.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr int kHelpPages = 3;
constexpr float kSlideTime = 0.2F;
constexpr float kDotSpacing = 65;

}  // namespace

void HelpView::Bind(Fields& fields) {
  fields.Required("_ContentList", contentList);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_RightBtn", rightBtn);
  fields.Required("_LeftBtn", leftBtn);
  fields.Required("_GreenPoint", greenPoint);
  fields.Required("_ContentBg", contentBg);
  // Turn indexes contentList by kHelpPages, so a different number of pages is reported at binding.
  if (std::ssize(contentList) != kHelpPages) fields.Fail("_ContentList needs three pages");
}

void HelpView::OnCreatWindow() {
  closeBtn->OnClick(Closer());
  rightBtn->OnClick([this] { Turn(1, BeginPos, EndPos); });
  leftBtn->OnClick([this] { Turn(-1, EndPos, BeginPos); });
}

void HelpView::Turn(int step, Vec2 entrance, Vec2 exit) {
  contentList[curSelectIndex]->GetOrAdd<TweenPosition>().Run({0, 0}, exit, kSlideTime);
  // Adding kHelpPages keeps the sum from going negative: from page 0, a step of -1 gives 2.
  curSelectIndex = (curSelectIndex + step + kHelpPages) % kHelpPages;
  contentList[curSelectIndex]->GetOrAdd<TweenPosition>().Run(entrance, {0, 0}, kSlideTime);
  // Pages 0, 1 and 2 put the dot at x = -65, 0 and 65.
  greenPoint->SetPosition({static_cast<float>(curSelectIndex - 1) * kDotSpacing, greenPoint->Position().y});
}

}  // namespace seafront

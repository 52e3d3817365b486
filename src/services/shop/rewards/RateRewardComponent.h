#pragma once

#include <string_view>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "services/shop/rewards/NewPackageSuccessComtextData.h"

namespace seafront {

/// One of a pack's rewards, on a card in the colour of its kind.
class RateRewardComponent final : public ComponentBase {
 public:
  void Show(const RewordItemData& reward);

 private:
  void Bind(Fields& fields) override;
  void ShowCard(size_t style, Sprite& icon, std::string_view picture, std::string_view nameKey);

  Ref<Sprite> bgIcon;
  Ref<Sprite> boxIcon;
  Ref<Sprite> cashBoxGoldIcon;
  Ref<Sprite> toyIcon;
  Ref<Sprite> nameBg;
  Ref<Sprite> numBg;
  Ref<Label> numTxt;
  Ref<Label> nameTxt;
};

}  // namespace seafront

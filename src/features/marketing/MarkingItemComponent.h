#pragma once

#include "config/city/MarketingConfigModel.h"
#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"

namespace seafront::inline Marketing {

/// One campaign of the market panel: on offer, running, or grey while another one runs.
class MarkingItemComponent final : public ComponentBase {
 public:
  /// `index` counts from 1 and is the campaign's type.
  void SetData(int index);

 private:
  void Bind(Fields& fields) override;
  void OnComponentUpdate() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  const MarketingConfigModel& Campaign() const;
  bool IsThisRunning() const;
  void RefeshClickBtnShow();
  void RefeshShowBtnState();
  void ShowTimeLeft();
  /// Gives all that is shown below `parent` its normal or its grey look.
  void Paint(const Node& parent, bool normal);
  void PaintLabel(Label& label, bool normal);
  void PaintSprite(Sprite& sprite, bool normal);
  void ClickBtn();
  void ClickVideoBtn();
  void Launch(bool isGuide) const;

  Ref<Label> adNameUILabel;
  Ref<Label> increasePersonUILabel;
  Ref<Label> increaseTimeUILabel;
  Ref<Sprite> costBtnGo;
  Ref<Label> costTxt;
  Ref<Sprite> videoBtnGo;
  Ref<Label> freeTxt;
  Ref<ParticleSystem> btnGoParticleSystem;
  Ref<Node> lastTimeGo;
  Ref<Sprite> progressGo;
  Ref<Label> lastTimeUILabel;
  Ref<Sprite> bgGo;
  Ref<Sprite> bg1Go;
  Ref<Label> numbers;

  int currentItemIndex = 0;
};

}  // namespace seafront::inline Marketing

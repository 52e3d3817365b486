/*
 * Pictures the look of shared interface parts: skin samples, reward effects and common dialogs.
 * All three scenes launch the game without entering a city. ShowSkinSample turns a sample's XML
 * into a live node, which serves both as a subject and as the backdrop for the reward effects.
 */
#include "core/messages/MessageManager.h"
#include "gallery/Gallery.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Template.h"
#include "support/samplers/SkinSampler.h"
#include "ui/dialogs/Toast.h"
#include "ui/pools/PoolManager.h"
#include "ui/rewards/CommonButton.h"
#include "ui/rewards/GetCashAnimation.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

Node& ShowSkinSample(Studio& game, const SkinSample& sample) {
  const std::string path = "Skin/" + std::string(sample.name);
  // The override is stored under the path with .xml, while Template::Load takes it without. It
  // must be in place before the load, which would otherwise not find the sample's text.
  game.host.resources.Override(path + ".xml", std::string(sample.xml));
  Node& shown = Template::Load(path)->Instantiate(&Scene::At("UI Root"));
  game.Wait(500ms);
  return shown;
}

void ShowSkinSamples(Studio& game) {
  game.Launch();
  for (const SkinSample& sample : kSkinSamples) {
    Node& shown = ShowSkinSample(game, sample);
    game.Snap(sample.name);
    // The node hangs under UI Root, so without this the samples would pile up in later pictures.
    shown.Destroy();
  }
}

void ShowRewardEffects(Studio& game) {
  game.Launch();
  // The backdrop is chosen by position, so reordering kSkinSamples changes this picture.
  Node& sheet = ShowSkinSample(game, kSkinSamples[1]);
  CommonButton::ReceiveCurrency(ItemType::Cash, BigNumber(25000));
  CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(200));
  game.Wait(500ms);
  PoolManager::Instance().Spawn(PoolType::CashEffect, {300, 100}, sheet)->Get<GetCashAnimation>().Play(BigNumber(1250));
  game.SnapAfter(350ms, "fly-in");
  MessageManager::Instance().SendMessage(MessageName::PlayCommonRewardAnimation);
  game.SnapAfter(1400ms, "shower");
}

void ShowCommonDialogs(Studio& game) {
  game.Launch();
  // One context serves all five windows; they are closed in turn so that no picture shows two of
  // them.
  const WindowContext tip = ContextWith(std::string("NetError_Tips"), 1);
  for (const WindowID id : {WindowID::WarningView, WindowID::CommonTipView, WindowID::TwoBtnTipView,
                            WindowID::LanguageSelectView, WindowID::NetLoadingView}) {
    GameUIUtils::ShowWindow(id, tip);
    if (id == WindowID::NetLoadingView) ShowToast(ToastConst::Get().NETWORK_ERROR);
    game.SnapAfter(500ms, NameOf(id));
    GameUIUtils::CloseWindow(id);
  }
}

}  // namespace

const Shots kSkinShots{{"skin", ShowSkinSamples}, {"reward", ShowRewardEffects}, {"dialog", ShowCommonDialogs}};

}  // namespace seafront

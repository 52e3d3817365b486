#pragma once

namespace seafront::inline GameUtils {

/// The game's sounds, in the order of the sound manager's clip list.
enum class AudioClipType {
  Bgm,
  Popup_Open,
  Page_Close,
  Collect,
  CompleteTask,
  Upgrade_Success,
  Mutation,
  Toggle_Switch,
  Helicopter,
  PassQuickly,
  WorkSpeedUp,
  Whistle,
  Trafficjam,
  Marketing,
  StoreView_Open,
  ClickVideoBtn,
  GetToy,
  ToyUpLevel,
  Building,
  ScreenCash,
  CashBox,
  RouletteSpin,
  EggCracking,
  EggConfetti,
  Bomb,
};

enum class RepeatAudioSourceType { Helicopter, TollStation };

}  // namespace seafront::inline GameUtils

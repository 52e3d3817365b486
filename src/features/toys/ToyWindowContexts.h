#pragma once

#include <utility>

#include "features/toys/BaseToySaveModel.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/draws/ToyRewardManager.h"
#include "ui/windows/BaseWindowContextData.h"

namespace seafront {

/// For `WindowID::NewToyChoiceView`: the box to offer.
struct NewToyChoiceContext : BaseWindowContextData {
  explicit NewToyChoiceContext(seafront::NewToyChoiceType type) : NewToyChoiceType(type) {}

  seafront::NewToyChoiceType NewToyChoiceType;
};

/// For `WindowID::NewToyChoiceResultView`: what a box brought, as it stood before the commit.
struct NewToyChoiceResultComtextData : BaseWindowContextData {
  NewToyChoiceResultComtextData(ToyDrawCopy toys, ChestBoxType type)
      : ToyRewardDic(std::move(toys)), chestBoxType(type) {}

  ToyDrawCopy ToyRewardDic;
  ChestBoxType chestBoxType;
};

/// For `WindowID::ToyDetailView`: a record of the collection.
struct ToyWindowContextData : BaseWindowContextData {
  explicit ToyWindowContextData(const seafront::BaseToySaveModel* toy) : BaseToySaveModel(toy) {}

  const seafront::BaseToySaveModel* BaseToySaveModel;
};

/// For `WindowID::ToyRewardView`: a capsule draw that the window is to commit.
struct ToyRewardBaseContextData : BaseWindowContextData {
  ToyRewardBaseContextData(CapsuleDraw toys, ToyLotteryType machine)
      : ToyRewardDic(std::move(toys)), toyLotteryType(machine) {}

  CapsuleDraw ToyRewardDic;
  ToyLotteryType toyLotteryType;
};

}  // namespace seafront

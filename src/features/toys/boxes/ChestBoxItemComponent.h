#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "features/toys/ToyTypes.h"
#include "platform/widgets/Label.h"

namespace seafront {

/// A card box in the shop, with its price or the number that can be opened. A tap opens the box window.
class ChestBoxItemComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;
  void UpdateBtnShow();

  Ref<Node> parentGo;
  Ref<Node> videoGo;
  Ref<Node> priceGo;
  Ref<Node> openGo;
  Ref<Node> openCountGo;
  Ref<Label> priceLabel;
  Ref<Label> openCountLabel;
  ChestBoxType chestBoxType{};
};

}  // namespace seafront

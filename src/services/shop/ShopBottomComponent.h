#pragma once

#include <array>
#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Table.h"

namespace seafront {

/// The shop's four tabs, which jump to the section titles, and their dots for boxes that wait.
class ShopBottomComponent final : public ComponentBase {
 public:
  /// Measures the list as it is laid out now.
  void CaluculatePosition();
  /// Brings that section's title to where the first title starts.
  void SetPosition(int index);
  /// The packs' tab leaves with their title, once every pack has been taken.
  void ShowPacksTab(bool shown);

 private:
  static constexpr int kSections = 4;

  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;
  void UpdateCardBoxDot();
  void UpdateCashBoxDot();

  std::array<Ref<Node>, kSections> tabs;
  Ref<Table> tabRow;
  std::vector<Ref<Node>> titleGoArray;
  Ref<ScrollView> scrollView;
  Ref<Node> redNode;
  Ref<Node> cashBoxRedNode;
  std::array<float, kSections> distanceFloat{};  // Each title's y, from the first that is shown.
};

}  // namespace seafront

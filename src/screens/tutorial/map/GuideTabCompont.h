#pragma once

#include <vector>

#include "core/base/ComponentBase.h"

namespace seafront::inline Guide {

/// Shows one of four tabs, which points at the facility of the running tutorial task until that task is done.
class GuideTabCompont final : public ComponentBase {
 public:
  void RefeshUI() const;

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& /*body*/) override { RefeshUI(); }

  static bool CheckTaskHasFinish(int taskId);
  static void ShowAnima(const Node& tab);

  std::vector<Ref<Node>> guideTabsObj;
};

}  // namespace seafront::inline Guide

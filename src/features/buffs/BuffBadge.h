#pragma once

#include <cstdint>
#include <string>

#include "core/base/ComponentBase.h"
#include "platform/controls/Grid.h"
#include "platform/widgets/Label.h"

namespace seafront {

/// A badge that counts a running buff down. The badges share a grid that sorts by name, so each renames its object:
/// running ones come first and hidden ones last.
class BuffBadge : public ComponentBase {
 protected:
  void Bind(Fields& fields) override;

  virtual bool IsRunning() const = 0;
  virtual std::int64_t SecondsLeft() const = 0;
  /// The object's name while the buff runs.
  virtual std::string SortName() const;
  /// Brings the badge up to date and, while the buff runs, keeps it so.
  virtual void RefrashUI();

 private:
  void OnComponentInit() final { RefrashUI(); }
  void HandleMessage(const MessageBody& /*body*/) final { RefrashUI(); }

  Routine CountDown();
  void Show(bool running);

  Ref<Grid> buffGurd;
  Ref<Node> buffGo;
  Ref<Label> timeUILabel;
};

}  // namespace seafront

#pragma once

#include <array>
#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"

namespace seafront {

/// The main screen's right column, where timed offers slide in below one another and close up when one goes.
class MainViewRightComponent final : public ComponentBase {
 public:
  enum class FunctionType { SpeedUp = 0, Cruise = 1, PassQuickly = 2, Plane = 3 };

 private:
  static constexpr size_t kSlots = 4;

  /// A button, and the two tweens of the object that holds it.
  struct Offer {
    Ref<Node> button;
    Ref<TweenScale> pop;
    Ref<TweenPosition> slide;

    Node& Holder() const { return pop->Object(); }
  };

  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void FollowShip();
  void FollowSpeedUp();
  bool IsListed(FunctionType type) const;
  void Append(FunctionType type);
  void Withdraw(FunctionType type);
  void UpdateFunctionPosition();
  void StartPositionAnimation(FunctionType type, Vec2 from, Vec2 to);
  Offer& OfferOf(FunctionType type) { return offers.at(static_cast<size_t>(type)); }

  static constexpr std::array<Vec2, kSlots> originPosition{{{50, 0}, {50, -160}, {50, -320}, {50, -480}}};
  static constexpr std::array<Vec2, kSlots> targetPosition{{{300, 0}, {300, -160}, {300, -320}, {300, -480}}};

  std::array<Offer, kSlots> offers;
  std::vector<FunctionType> functionTypeList;  // Entry i occupies slot i.
};

}  // namespace seafront

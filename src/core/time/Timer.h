#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace seafront {

class Label;

/// Shows in its object's label the time left until a moment.
/// Template: `content` (the label's text, with "{0}" for the time).
class Timer final : public Component {
 public:
  /// Starts the countdown to those UTC seconds.
  void Init(std::int64_t end);
  /// The seconds left.
  std::int64_t Stamp() const;
  bool IsInactive() const { return Stamp() <= 0; }
  const std::string& TimeStr() const { return time; }
  void ExecuteAction() const;

  std::function<void()> onCountdownEnd;

 private:
  void Bind(Fields& fields) override;
  void Awake() override;
  void Start() override { Refresh(); }
  void Update() override;
  void Refresh();

  std::string content = "{0}";
  Ref<Label> timeLabel;
  double updateTime = 1;
  double curTime = 0;
  std::int64_t endStamp = 0;
  bool isStartCountdown = false;
  std::string time;
};

}  // namespace seafront

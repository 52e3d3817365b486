#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

class BigNumber;
class Label;
class ParticleSystem;

/// A burst of coins on the map, with the amount rising from it.
class GetCashAnimation final : public ComponentBase {
 public:
  /// After a second the effect gives itself back to its pool.
  void Play(const BigNumber& cash);

 private:
  void Bind(Fields& fields) override;
  void Finish();

  Ref<Label> cashNunLabel;
  Ref<ParticleSystem> particleSystem;
};

}  // namespace seafront

#pragma once

#include "platform/animation/Animation.h"
#include "platform/input/Collider.h"
#include "platform/widgets/ParticleSystem.h"

namespace seafront {

/// One egg of the board. Its clips crack it and show what was inside.
class EggItem final : public Component {
 public:
  Collider& BtnCol() const { return *intact; }

  /// Whole again, and ready to be picked.
  void Reset();
  void PlayAnimSuccess() { Hatch("Success"); }
  void PlayAnimFailure() { Hatch("Failure"); }

 private:
  void Bind(Fields& fields) override;
  void Hatch(std::string_view clip);

  void OnStarAnimOver() { starEffect->Play(); }
  void OnBlastAnimOver() { blastEffect->Play(); }
  static void OnEggCracked();

  Ref<Collider> intact;
  Ref<Node> cracked;
  Ref<Node> broken;
  Ref<ParticleSystem> starEffect;
  Ref<ParticleSystem> blastEffect;
};

}  // namespace seafront

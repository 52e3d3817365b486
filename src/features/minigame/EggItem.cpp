/*
 * Switches an egg between whole and hatched. Hatch plays a clip, and the methods bound here by
 * name let the effects and the cracking sound start from outside the class's own calls.
 */
#include "features/minigame/EggItem.h"

#include "platform/templates/Fields.h"
#include "ui/sound/SoundManager.h"

namespace seafront {

void EggItem::Reset() {
  intact->SetEnabled(true);
  intact->Object().SetActive(true);
  cracked->SetActive(false);
  broken->SetActive(false);
  Object().Get<Animation>().Play("Default");
}

void EggItem::Bind(Fields& fields) {
  fields.Required("_Intact", intact);
  fields.Required("_Cracked", cracked);
  fields.Required("_Broken", broken);
  fields.Required("_StarEffect", starEffect);
  fields.Required("_BlastEffect", blastEffect);
  fields.Method("OnStarAnimOver", [this] { OnStarAnimOver(); });
  fields.Method("OnBlastAnimOver", [this] { OnBlastAnimOver(); });
  fields.Method("OnEggCracked", OnEggCracked);
}

void EggItem::Hatch(std::string_view clip) {
  // With its collider off, the egg takes no second pick; only Reset turns it on again.
  intact->SetEnabled(false);
  Object().Get<Animation>().Play(clip);
}

void EggItem::OnEggCracked() { SoundManager::Instance().PlayOneShot(AudioClipType::EggCracking); }

}  // namespace seafront

/*
 * Shows a toy's progress as the filled share of a sprite with a text on it, either at once through
 * Show or as a running animation through Fill. Bind must come first, as the other methods use the
 * widgets it finds. Fill moves only the sprite and its particle, so the text has to be set
 * separately.
 */
#include "features/toys/looks/ToyLevelBar.h"

#include "platform/base/Format.h"
#include "platform/localization/Localization.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr const char* kTopLevelKey = "Assets/Resources/Window/ToyNewTopView_0";
constexpr float kFillStep = 0.03F;
constexpr float kFillStepSeconds = 0.01F;

}  // namespace

void ToyLevelBar::Bind(Fields& fields, std::string_view spriteField) {
  fields.Required(spriteField, sprite);
  fields.Required("_ProgressInfoUILabel", infoLabel);
  fields.Optional("_ProgressParticle", tipParticle);
}

void ToyLevelBar::Show(const BaseToySaveModel& toy) {
  sprite->SetFillAmount(toy.Progress());
  // Comes second because, at the top level, it replaces the fill with a full bar.
  ShowCount(toy);
}

void ToyLevelBar::ShowCount(const BaseToySaveModel& toy) {
  if (toy.IsAtTopLevel()) {
    ShowTopLevel();
  } else {
    infoLabel->SetText(Format("{0}/{1}", toy.CurrentLastNums, toy.NeedNumsForUpgrade));
  }
}

// The label is reused for counts, which a lasting binding to the key would overwrite whenever it is shown again.
void ToyLevelBar::ShowTopLevel() {
  sprite->SetFillAmount(1);
  infoLabel->SetText(Localization::Get(kTopLevelKey));
}

Routine ToyLevelBar::Fill(float origin, float target) {
  // Goes in whole steps and may pass the target by up to one: from 0 to 0.5 it takes 17 steps and
  // ends near 0.51. It uses the particle without a check, so the bar must have been bound with
  // one.
  while (origin < target) {
    co_await Seconds(kFillStepSeconds);
    origin += kFillStep;
    sprite->SetFillAmount(origin);
    // Measured from the bar's middle: at a width of 200 and a fill of 0.75, the tip is at 50.
    tipParticle->Object().SetPosition({(sprite->FillAmount() - 0.5F) * sprite->Width(), 0});
    tipParticle->Play();
  }
  if (target < 1) co_return;
  SoundManager::Instance().PlayOneShot(AudioClipType::ToyUpLevel);
  sprite->SetFillAmount(0);
}

}  // namespace seafront

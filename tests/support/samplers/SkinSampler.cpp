/*
 * Holds three window templates as XML text and lists them under short names for whoever wants to
 * show or compare them. The templates contain no logic of their own: they place shared parts from
 * Common side by side with sample texts, prices and colours. The table at the end is the one way
 * in, as the texts themselves are local to this file.
 */
#include "support/samplers/SkinSampler.h"

namespace seafront {
namespace {

// The ${...} parts belong to the template language and stay as they are in the raw string. They
// spread a loop's items evenly: with i at 0, 1 and 2, i * 345 - 345 puts the buttons at -345, 0
// and 345, and i * 180 - 430 puts the icon buttons at -430, -250 and -70. A fourth item needs a
// new offset to keep the row centred.
constexpr std::string_view kSkinPage = R"(<Panel layer="1">
  <Use template="Common/Page" title="WarningView_Title" close="false">
    <Use template="Common/Tab" at="-336 -70" key="Common_Buy" group="Sample" on="true"/>
    <Use template="Common/Tab" at="0 -70" key="Common_Claim" group="Sample"/>
    <Use template="Common/Tab" at="336 -70" key="Common_Free" group="Sample"/>
    <Use template="Common/Row" at="0 -245" icon="icon_level_up" title="WarningView_Title" detail="RetryLater_Tip">
      <Use template="Common/PriceButton" at="330 4" key="Common_Buy" text="123.456M"/>
    </Use>
    <Use template="Common/Row" at="0 -450" sprite="card_gold" tile="gold" icon="icon_seat" title="Common_Claim">
      <Use template="Common/Bar" at="-85 -26" width="470" amount="0.6" text="6 / 10"/>
      <Use template="Common/PriceButton" at="330 4" icon="icon_goldbrick" text="250"/>
    </Use>
    <Use template="Common/Heading" at="0 -615" key="Common_Free"/>
    <For each="color" in="green yellow red" index="i">
      <Use template="Common/Button" at="${i * 345 - 345} -750" width="330" color="$color" key="Common_Cancel"/>
    </For>
    <Use template="Common/OfferButton" at="-320 -895"/>
    <Use template="Common/Chip" at="50 -890" icon="icon_clock" text="04:59"/>
    <For each="icon" in="icon_shop icon_album icon_wheel" index="i">
      <Use template="Common/IconButton" at="${i * 180 - 430} -1070" icon="$icon" key="Common_Claim"/>
    </For>
    <Use template="Common/RedDot" at="-380 -1017"/>
    <Use template="Common/Tile" at="150 -1080" color="purple" icon="goldbrick_2" text="x200">
      <Use template="Common/Badge" at="76 76" text="3"/>
    </Use>
    <Use template="Common/Tile" at="390 -1080" color="green" icon="cash_special" text="12,500">
      <Use template="Common/Tag" at="-20 80" width="200" key="Common_Free"/>
    </Use>
    <Use template="Common/Bubble" at="-170 -1320" height="180" tailX="-160" key="RetryLater_Tip"/>
    <Use template="Common/Hand" at="300 -1270"/>
  </Use>
  <Use template="Common/CloseButton" anchor="top" at="466 -79"/>
</Panel>)";

// The sheet turns its own close button off and puts one into its header slot instead. The rows go
// down by 206 units each, so that i at 0, 1 and 2 gives -255, -461 and -667.
constexpr std::string_view kSkinSheet = R"(<Panel layer="1">
  <Use template="Common/Seascape"/>
  <Use template="Common/CurrencyBar" anchor="top"/>
  <Use template="Common/Sheet" title="WarningView_Title" height="960" close="false">
    <Use template="Common/CloseButton" slot="header" at="462 -4"/>
    <For each="icon" in="icon_income icon_stopwatch icon_people" index="i">
      <Use template="Common/Chip" at="${i * 345 - 345} -80" width="330" icon="$icon" text="1,250"/>
    </For>
    <For each="icon" in="icon_level_up icon_seat icon_queue" index="i">
      <Use template="Common/Row" at="0 ${-255 - i * 206}" icon="$icon" title="Common_Claim" detail="NetError_Tips">
        <Use template="Common/PriceButton" at="330 4" key="Common_Buy" text="9,800"/>
      </Use>
    </For>
  </Use>
  <Use template="Common/CashShower"/>
</Panel>)";

// The sparkles and the confetti have playOnEnable set, so what a picture of this sample shows of
// them depends on when it is taken.
constexpr std::string_view kSkinDialog = R"(<Panel layer="1">
  <Use template="Common/Seascape"/>
  <Sprite sprite="Mask02" stretch="both" alpha="0.6"/>
  <Use template="Common/Dialog" title="Common_Claim" height="1060" close="false">
    <Use template="Common/CloseButton" at="430 500"/>
    <Use template="Common/Glory" at="0 190"/>
    <Sprite sprite="icon_income" at="0 200" size="320"/>
    <Label style="hero" at="0 -30" text="+1.250M"/>
    <Label style="body" at="0 -170" size="760 130" key="NetError_Tips"/>
    <Use template="Common/Button" at="-205 -360" color="red" key="Common_NoThanks"/>
    <Use template="Common/OfferButton" at="205 -360" key="Common_Claim"/>
    <Use template="Common/Sparkles" at="0 200" playOnEnable="true"/>
    <Use template="Common/Confetti" playOnEnable="true"/>
  </Use>
</Panel>)";

}  // namespace

// The views point to string literals, so they stay valid for the whole run. The count of 3 is part
// of the type that the header declares, so a new sample means a change in both places.
const std::array<SkinSample, 3> kSkinSamples{{{"page", kSkinPage}, {"sheet", kSkinSheet}, {"dialog", kSkinDialog}}};

}  // namespace seafront

/*
 * Decides what the daily features may still give, from counts and time stamps in the save. For the
 * roulette and the VIP bonus, an Update method clears the count when its stamp is not of today, an
 * Allow method compares the count with the limit, and a Set method adds one and renews the stamp.
 * Those Allow methods ignore the stamp, so Update has to run first on a new day. The check-in
 * instead keeps a claim and a stamp for each day of a cycle that is anchored at slot 0.
 */
#include "features/daily/GeneralRewardManager.h"

#include <algorithm>

#include "config/AutoCsvReaderManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "core/utils/RandomUtils.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

namespace {

/// A round of the egg game that is safe only from a draw of so many percent.
struct RiskyRound {
  int round;
  float safeFrom;
};
constexpr RiskyRound kRiskyRounds[] = {{5, 80}, {9, 95}};

std::int64_t NowSeconds() { return TimeUtils::GetCurrentUTSeconds(); }

bool IsToday(std::int64_t stamp) { return TimeUtils::IsSameDay(stamp, NowSeconds()); }

float DrawPercent() { return RandomUtils::GetRandom(0.0F, 100.0F); }

}  // namespace

int GeneralRewardManager::GetRandomRouletteReward() const {
  const float draw = DrawPercent();
  float sum = 0;
  int index = 0;
  for (const auto& row : AutoCsvReaderManager::Instance().RouletteConfigCSVAutoModelList()) {
    // The chances add up row by row: with 10, 30 and 60, a draw of 25 is not below 10 but is below
    // 40, so index 1 wins. When the rows sum to no more than the draw, or there are none, the
    // result is -1, which a caller must not use as an index.
    sum += row.prob;
    if (draw < sum) return index;
    ++index;
  }
  return -1;
}

bool GeneralRewardManager::AllowDailyRouletteSpin() const {
  return CommonDataHandler::Instance().DailyRouletteCount() < MaxDailyRouletteCount;
}

void GeneralRewardManager::SetRouletteCheckpoint() {
  auto& saved = CommonDataHandler::Instance();
  saved.SetDailyRouletteCount(saved.DailyRouletteCount() + 1);
  saved.SetDailyRouletteTimestamp(NowSeconds());
}

void GeneralRewardManager::UpdateRouletteCheckpoints() {
  auto& saved = CommonDataHandler::Instance();
  if (IsToday(saved.DailyRouletteTimestamp())) return;
  saved.SetDailyRouletteCount(0);
  // Renewing the stamp makes later calls on the same day return early, so they leave the new count
  // and a claimed bonus alone.
  saved.SetDailyRouletteTimestamp(NowSeconds());
  saved.SetDailyRouletteBonus(false);
}

void GeneralRewardManager::ClaimRouletteBonus() { CommonDataHandler::Instance().SetDailyRouletteBonus(true); }

void GeneralRewardManager::UpdateEggFrenzyCheckpoints() {
  auto& saved = CommonDataHandler::Instance();
  if (IsToday(saved.EggFrenzyQuickStartTimestamp())) return;
  saved.SetEggFrenzyCount(0);
  saved.SetEggFrenzyQuickStartTimestamp(NowSeconds());
}

void GeneralRewardManager::StartEggFrenzy(bool isQuickStart) {
  auto& saved = CommonDataHandler::Instance();
  // The two kinds of start have separate stamps. A normal start sets the one that
  // GetEggFrenzyNormalDuration measures from; a quick start counts towards the day and leaves that
  // wait untouched.
  if (!isQuickStart) return saved.SetEggFrenzyTimestamp(NowSeconds());
  saved.SetEggFrenzyCount(saved.EggFrenzyCount() + 1);
  saved.SetEggFrenzyQuickStartTimestamp(NowSeconds());
}

std::int64_t GeneralRewardManager::GetEggFrenzyNormalDuration() {
  auto& saved = CommonDataHandler::Instance();
  std::int64_t start = saved.EggFrenzyTimestamp();
  const std::int64_t waited = TimeUtils::Waited(start, NowSeconds());
  // Waited may adjust the start it is given. An adjusted start is written back, so that the next
  // call measures from it; otherwise the save is not touched.
  if (start != saved.EggFrenzyTimestamp()) saved.SetEggFrenzyTimestamp(start);
  return waited;
}

bool GeneralRewardManager::TestEggBomb(int round) const {
  // Drawn before the table is searched, so a round without risk also uses up a draw. Moving it
  // into the loop would shift the later draws of a run repeated from its seed.
  const float draw = DrawPercent();
  for (const RiskyRound& risky : kRiskyRounds) {
    // True means the round is survived. Round 5 is lost on a draw of 79.9 and survived on 80, a
    // risk of about 20 percent.
    if (risky.round == round) return draw >= risky.safeFrom;
  }
  return true;
}

void GeneralRewardManager::UpdateEggFrenzyCountDown() const {
  MessageManager::Instance().SendMessage(MessageName::EggFrenzyCountdownUpdate);
}

bool GeneralRewardManager::AllowVIPPublicizeBonus() const {
  return CommonDataHandler::Instance().DailyVIPPublicizeCount() < MaxDailyPublicizeBonusCount;
}

void GeneralRewardManager::UpdateVIPPublicizeCheckpoints() {
  auto& saved = CommonDataHandler::Instance();
  if (IsToday(saved.DailyVIPPublicizeTimestamp())) return;
  saved.SetDailyVIPPublicizeCount(0);
  saved.SetDailyVIPPublicizeTimestamp(NowSeconds());
}

void GeneralRewardManager::SetVIPPublicizeCheckpoint() {
  auto& saved = CommonDataHandler::Instance();
  saved.SetDailyVIPPublicizeCount(saved.DailyVIPPublicizeCount() + 1);
  saved.SetDailyVIPPublicizeTimestamp(NowSeconds());
}

void GeneralRewardManager::CheckAndOpenDailyCheckView() {
  // Has to come first: a slot whose time has run out must count as unclaimed before the window is
  // decided on.
  UpdateDailyCheckCheckpoints();
  if (ShouldOpenDailyCheckView()) GameUIUtils::ToShowWindow(WindowID::DailyCheckView);
}

void GeneralRewardManager::UpdateDailyCheckCheckpoints() {
  auto& saved = CommonDataHandler::Instance();
  auto claimed = saved.DailyCheckRecords();
  auto stamps = saved.DailyCheckTimestamps();
  const std::int64_t now = NowSeconds();
  for (int day = 0; day < kCheckInDays; ++day) {
    // A stamp left ahead of the clock would keep its slot, and the cycle it anchors, for longer than a week.
    stamps.at(day) = std::min(stamps.at(day), now);
    // Each slot runs out by its own stamp, and one exactly DailyCheckResetDuration old is reset
    // too. Resetting slot 0 also starts a new cycle, because today is counted from its stamp.
    if (stamps.at(day) > now - DailyCheckResetDuration) continue;
    claimed.at(day) = false;
    stamps.at(day) = now;
  }
  saved.SetDailyCheckRecords(claimed);
  saved.SetDailyCheckTimestamps(stamps);
}

bool GeneralRewardManager::ShouldOpenDailyCheckView() const {
  // A missed day counts by being present, not by its value, so a missed day 0 opens the window as
  // well.
  return !CommonDataHandler::Instance().DailyCheckRecords().at(GetDailyCheckToday()) || GetFirstMissedDay();
}

void GeneralRewardManager::SetDailyCheckCheckpoint(int day, bool chk) {
  auto& saved = CommonDataHandler::Instance();
  auto claimed = saved.DailyCheckRecords();
  auto stamps = saved.DailyCheckTimestamps();
  // Slot 0's stamp is the cycle's anchor: making up day 1 later in the cycle must not move today back to it.
  if (day != 0 || GetDailyCheckToday() == 0) stamps.at(day) = NowSeconds();
  claimed.at(day) = chk;
  saved.SetDailyCheckRecords(claimed);
  saved.SetDailyCheckTimestamps(stamps);
}

int GeneralRewardManager::GetDailyCheckToday() const {
  const std::int64_t now = NowSeconds();
  // An anchor ahead of the clock is read as now, which makes today day 0. The save is not changed
  // here; UpdateDailyCheckCheckpoints does that.
  const std::int64_t anchor = std::min(CommonDataHandler::Instance().DailyCheckTimestamps().at(0), now);
  const int days = TimeUtils::GetDaysBetween(now, anchor);
  // Days count from 0, so three days after the anchor gives slot 3. From kCheckInDays on the
  // answer is 0, which keeps it a valid index for the callers' at().
  return days < kCheckInDays ? days : 0;
}

std::optional<int> GeneralRewardManager::GetFirstMissedDay() const {
  const auto claimed = CommonDataHandler::Instance().DailyCheckRecords();
  const int today = GetDailyCheckToday();
  // Today is left out, since it can still be claimed in the normal way. On day 0 the loop does not
  // run and nothing is missed.
  for (int day = 0; day < today; ++day) {
    if (!claimed.at(day)) return day;
  }
  return std::nullopt;
}

bool GeneralRewardManager::AllowSubscriptionReward() const {
  // One reward a day needs no count: the stamp of the last claim answers alone, and no Update call
  // has to come before it.
  return !IsToday(CommonDataHandler::Instance().SubscriptionDailyRewardTimestamp());
}

void GeneralRewardManager::SetSubscriptionRewardCheckpoint() {
  CommonDataHandler::Instance().SetSubscriptionDailyRewardTimestamp(NowSeconds());
}

}  // namespace seafront

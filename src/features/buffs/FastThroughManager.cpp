/*
 * Counts the fast-through buff down and announces its start and its end. Ticks have no effect
 * until Init and Start have both run and the buff is on; the tick that finds no seconds left
 * switches it off.
 */
#include "features/buffs/FastThroughManager.h"

#include "config/CsvReaderManager.h"
#include "core/messages/MessageManager.h"

namespace seafront::inline FastThrough {

void FastThroughManager::UpdateShowState() {
  if (!isInit || !isStart || !openBufferTimer) return;
  if (functionDuration > 0) {
    --functionDuration;
  } else {
    Switch(false);
  }
}

void FastThroughManager::FireBuff() {
  // Set before Switch sends its messages, since the badge that answers them shows only while
  // seconds are left.
  functionDuration = CsvReaderManager::Instance().BaseConfig().fast_through_toll_time;
  Switch(true);
}

void FastThroughManager::Switch(bool on) {
  openBufferTimer = on;
  MessageManager::Instance().SendMessage(MessageName::FastThroughStateChangeAction);
  MessageManager::Instance().SendMessage(MessageName::FastThroughEffectChangeAction, on);
}

}  // namespace seafront::inline FastThrough

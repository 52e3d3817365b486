/*
 * Keeps a card's state in the scene nodes themselves: which node is active is what IsClaimed and
 * IsToday read back.
 */
#include "features/daily/checkin/DailyCheckItem.h"

#include "platform/templates/Fields.h"

namespace seafront {

// Both labels switch together, so that one look shows at a time; IsToday reads label2.
void DailyCheckItem::SetIsToday(bool isToday) {
  label1->SetActive(!isToday);
  label2->SetActive(isToday);
}

void DailyCheckItem::Bind(Fields& fields) {
  fields.Required("_Mask", mask);
  fields.Required("_Sprite", sprite);
  fields.Required("_Label1", label1);
  fields.Required("_Label2", label2);
  fields.Required("_DayX", dayX);
  fields.Required("_Value", value);
}

}  // namespace seafront

/*
 * Holds a chosen text and reports it to one listener. The current list is shared through
 * `Runtime`, so `MakeCurrent` has to come before `Current`.
 */
#include "platform/controls/PopupList.h"

#include "platform/base/Runtime.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

struct CurrentPopupList {
  Ref<PopupList> list;
};

}  // namespace

PopupList& PopupList::Current() { return *Runtime::Get<CurrentPopupList>().list; }

void PopupList::MakeCurrent() { Runtime::Get<CurrentPopupList>().list = this; }

// The function is called through a copy, so a listener may replace itself through `OnChange` while
// it runs.
void PopupList::SetValue(std::string item, Notify notify) {
  value = std::move(item);
  // A copy, because the listener may set another value.
  if (const auto listener = onChange; listener && notify == Notify::Yes) listener(std::string(value));
}

void PopupList::Bind(Fields& fields) {
  fields.Required("items", items);
  fields.Optional("value", value);
}

}  // namespace seafront

/*
 * Shows one toggle for each language and passes the choice on. `OnCreatWindow` marks the current
 * language, fills the labels and attaches the handlers; `OnToggleChange` then sets the shared
 * pop-up list and sends the message that `LocalizationController` listens for.
 */
#include "ui/localization/LanguageSelectView.h"

#include "core/messages/MessageManager.h"
#include "platform/controls/PopupList.h"
#include "platform/localization/Localization.h"
#include "platform/templates/Fields.h"
#include "ui/localization/LanguagesType.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"

namespace seafront {

void LanguageSelectView::Bind(Fields& fields) {
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_TitleLabels", titleLabels);
  fields.Required("_NorLabels", norLabels);
  fields.Required("_SelectLabels", selectLabels);
  fields.Required("_Toggles", toggles);
}

void LanguageSelectView::OnCreatWindow() {
  closeBtn->OnClick(Closer());
  // A language name without a member becomes `Max`, which is no valid entry, so the next line
  // falls back to entry 0, English.
  const auto current = EnumFromName<LanguagesType>(Localization::Language()).value_or(LanguagesType::Max);
  // The handlers are attached only further down, so marking the current language does not count as
  // a choice.
  toggles.at(current != LanguagesType::Max ? static_cast<size_t>(current) : 0)->SetValue(true);
  for (size_t i = 0; i < toggles.size(); ++i) {
    const std::string key = Format("Assets/Resources/Window/LanguageSelectView_{0}", i);
    // Both label lists need at least as many entries as `toggles`, or `at` throws.
    SetUILocalize(norLabels.at(i), key);
    SetUILocalize(selectLabels.at(i), key);
    toggles[i]->OnChange([this] { OnToggleChange(); });
  }
  SetUILocalize(titleLabels, UILocalizeKey::LanguageSelectView_Title);
}

// The handler is not told which toggle changed, so it looks for those that are on; when none is,
// nothing is sent.
void LanguageSelectView::OnToggleChange() const {
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]->Value()) continue;
    const auto language = static_cast<LanguagesType>(i);
    PopupList::Current().SetValue(std::string(NameOf(language)));
    MessageManager::Instance().SendMessage(MessageName::ChangeLanguageAction, language);
  }
}

}  // namespace seafront

#pragma once

#include <string>

#include "core/base/ComponentBase.h"
#include "platform/controls/PopupList.h"
#include "ui/localization/LanguagesType.h"

namespace seafront {

/// Loads the table of texts and switches the language when it is asked to. It also installs the click hook by which
/// any button dismisses the main screen's income pop-up.
class LocalizationController final : public ComponentBase {
 public:
  /// Its entries are the languages that can be chosen.
  seafront::PopupList& PopupList() const { return popupList ? *popupList : Object().Get<seafront::PopupList>(); }
  const std::string& Language() const { return language.empty() ? PopupList().Value() : language; }
  void SetLanguage(const std::string& name);
  void ChangeLanguage(LanguagesType type);

  // Tools for whoever writes the templates; the game calls none of them.
  /// Gives a new key to every label that shows English words, and exports keys and texts for the translators.
  void SaveLocalization();
  static std::string GetPrefabPath(const Node& label);
  static void DestortAllUILocalize();

  int LastId = 0;

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::ChangeLanguageAction}; }
  void HandleMessage(const MessageBody& body) override { ChangeLanguage(body.Get<LanguagesType>(0)); }

  Ref<seafront::PopupList> popupList;
  std::string language;
};

}  // namespace seafront

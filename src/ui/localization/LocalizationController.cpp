/*
 * Keeps the pop-up list at the centre of language changes: messages and `SetLanguage` set its
 * value, and its change handler passes the name to `Localization`. Start-up wires this and loads
 * the texts. The template tools work apart from it: they walk the labels of the scene, give them
 * keys and collect the rows for export.
 */
#include "ui/localization/LocalizationController.h"

#include "config/CsvReaderManager.h"
#include "platform/base/Lists.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/localization/UILocalize.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/UIWindowBase.h"

namespace seafront {
namespace {

constexpr size_t kShortestColouredWord = 4;

/// Begins with a Latin letter, and is neither a level ("Lv.3") nor a count ("X5", "X 5").
bool ReadsAsEnglish(std::string_view text) {
  const auto within = [text](size_t at, char low, char high) {
    return at < text.size() && text[at] >= low && text[at] <= high;
  };
  // A bare "Lv" is too short to be a level and passes as English.
  const bool level = text.size() > 2 && (text.starts_with("Lv") || text.starts_with("LV"));
  // The digit is sought after "X" or "X ", so "X5" and "X 5" are counts but "Xmas" is not.
  const bool count = text.starts_with('X') && within(text.starts_with("X ") ? 2 : 1, '0', '9');
  return (within(0, 'a', 'z') || within(0, 'A', 'Z')) && !level && !count;
}

std::string QuotedCell(std::string_view text) {
  std::string cell = "\"";
  // In CSV a quote inside a quoted cell is doubled: 5" becomes "5""". A line break becomes a
  // backslash and an n, so each row stays on one line.
  for (const char letter : text) cell += letter == '"' ? "\"\"" : letter == '\n' ? "\\n" : std::string(1, letter);
  return cell + '"';
}

}  // namespace

void LocalizationController::SetLanguage(const std::string& name) {
  language = name;
  PopupList().SetValue(name);
}

void LocalizationController::ChangeLanguage(LanguagesType type) {
  const std::string name(NameOf(type));
  // A language that the list does not offer is ignored, and the present one stays.
  if (Contains(PopupList().Items(), name)) PopupList().SetValue(name);
}

void LocalizationController::SaveLocalization() {
  Node* root = Scene::Find("UI Root");
  std::string rows;
  for (Label* label : (root != nullptr ? *root : Scene::Current().Top()).AllInChildren<Label>(Inactive::Include)) {
    const std::string text = label->Text();
    if (!ReadsAsEnglish(text)) continue;
    Node& object = label->Object();
    // Single letters are left out, and so are words under four bytes on a tinted label: "Max" in
    // red gets no key, in white it does. A binding from before is removed as well.
    if (text.size() == 1 || (text.size() < kShortestColouredWord && label->Tint() != Color::White())) {
      if (auto* binding = object.TryGet<UILocalize>()) binding->Remove();
      continue;
    }
    // `LastId` goes up with each key and is bound from the template; starting again from a lower
    // number could repeat keys within one window.
    const std::string key = GetPrefabPath(object) + std::to_string(LastId++);
    const std::string row = fmt::format("\n{},{}", key, QuotedCell(text));
    Localization::Load("KEY,English" + row);  // So that the label keeps its words.
    object.GetOrAdd<UILocalize>().SetKey(key);
    // Each exported row starts with its own line break and ends with an empty third cell; the
    // header is not part of `rows`.
    rows += row + ",\"\"";
  }
  CsvReaderManager::Instance().SetLocalization(rows);
}

std::string LocalizationController::GetPrefabPath(const Node& label) {
  const auto* window = label.InParents<UIWindowBase>();
  // A label in the window `ShopView` with `LastId` 12 gets
  // "Assets/Resources/Windows/ShopView.prefab_12"; outside a window its own name takes the place
  // of the path.
  return window != nullptr ? fmt::format("Assets/Resources/Windows/{}.prefab_", window->Object().Name()) : label.Name();
}

void LocalizationController::DestortAllUILocalize() {
  for (auto* binding : Scene::Current().Top().AllInChildren<UILocalize>(Inactive::Include)) binding->Remove();
}

void LocalizationController::Bind(Fields& fields) {
  fields.Optional("_popupList", popupList);
  fields.Optional("_language", language);
  fields.Optional("LastId", LastId);
}

void LocalizationController::OnComponentInit() {
  Input::Current().SetClickHook([] { GameUIUtils::CloseWindow(WindowID::MainIncomeInfoView); });
  PopupList().MakeCurrent();
  // Set without notice and before the handler exists, the saved language is only displayed, not
  // chosen anew. The class needs its namespace here because the method `PopupList` hides its name.
  PopupList().SetValue(Localization::Language(), seafront::PopupList::Notify::No);
  PopupList().OnChange(Localization::SetLanguage);
  Localization::Load(CsvReaderManager::Instance().LocalizationDynamicBtyes());
}

}  // namespace seafront

/*
 * Holds one table, fetched from Runtime, in which each key has a list of texts indexed by language
 * column. Loading merges new rows and columns into it, and lookups pick the column of the language
 * kept in the store. Both a load and a change of language end by refreshing the live UILocalize
 * components.
 */
#include "platform/localization/Localization.h"

#include <fmt/core.h>

#include "platform/base/CommaSeparated.h"
#include "platform/base/Log.h"
#include "platform/localization/UILocalize.h"
#include "platform/scene/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/TextLanguage.h"

namespace seafront {
namespace {

constexpr const char* kLanguageKey = "Language";
constexpr const char* kDefaultLanguage = "English";
constexpr const char* kChineseLanguage = "ChineseTraditional";

void RefreshBoundLabels() {
  // Set before the labels get their texts, so that they are filled under the new setting.
  TextLanguage::SetChinese(Localization::Language() == kChineseLanguage);
  for (UILocalize* binding : Scene::FindAll<UILocalize>()) {
    // Components that are not live are skipped; UILocalize::OnEnable brings them up to date later.
    if (binding->IsLive()) binding->Object().Guard([binding] { binding->Localize(); });
  }
}

}  // namespace

std::vector<std::vector<std::string>> Localization::ParseRows(std::string_view csv) {
  auto rows = CommaSeparated::Rows(csv, CommaSeparated::Quoting::Texts);
  std::erase_if(rows, [](const auto& row) { return row.size() == 1 && row.front().empty(); });
  return rows;
}

void Localization::Load(std::string_view csv) {
  auto& table = Runtime::Get<Localization>();
  auto rows = ParseRows(csv);
  if (rows.empty()) return;

  std::vector<size_t> columns;
  for (size_t cell = 1; cell < rows.front().size(); ++cell) {
    const std::string& language = rows.front()[cell];
    // Maps each cell of the header to a column of the table. With English and French loaded, a
    // header naming French and German gives columns 1 and 2, and German is appended.
    columns.push_back(std::ranges::find(table.languages, language) - table.languages.begin());
    if (columns.back() == table.languages.size()) table.languages.push_back(language);
  }
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    auto& texts = table.texts[row->front()];
    // Only the keys in this text are widened; other keys may keep shorter lists, which Get allows
    // for.
    texts.resize(table.languages.size());
    // A short row leaves the remaining texts as they were, and cells beyond the header are
    // ignored.
    for (size_t i = 0; i < columns.size() && i + 1 < row->size(); ++i) texts[columns[i]] = std::move((*row)[i + 1]);
  }
  RefreshBoundLabels();
}

bool Localization::Exists(std::string_view key) { return Runtime::Get<Localization>().texts.contains(key); }

std::string Localization::Get(std::string_view key) {
  if (key.empty()) return {};
  auto& table = Runtime::Get<Localization>();
  const auto found = table.texts.find(key);
  if (found == table.texts.end() || found->second.empty()) {
    // Silent until a table has named a language, and the set limits the log to one entry per
    // missing key.
    if (!table.languages.empty() && table.reportedKeys.emplace(key).second) {
      Log::Error(fmt::format("the localisation table has no key \"{}\"", key));
    }
    return std::string(key);
  }
  const auto& texts = found->second;
  const size_t column = std::ranges::find(table.languages, Language()) - table.languages.begin();
  // An unknown language gives a column past the end, so it falls back to the first text, as an
  // empty cell does.
  return column < texts.size() && !texts[column].empty() ? texts[column] : texts.front();
}

std::string Localization::Language() {
  const std::string* stored = Runtime::GetHost().store->Find(kLanguageKey);
  return stored != nullptr ? *stored : kDefaultLanguage;
}

void Localization::SetLanguage(const std::string& name) {
  if (name == Language()) return;
  KeyValueStore& store = *Runtime::GetHost().store;
  store.Set(kLanguageKey, name);
  // Flushed before the labels are refreshed, so the choice is handed to the store first.
  store.Flush();
  RefreshBoundLabels();
}

}  // namespace seafront

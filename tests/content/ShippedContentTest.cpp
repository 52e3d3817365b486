/*
 * Cross-checks the shipped tables, templates and window list, so that a name written in one place
 * is known to exist where it points. The fixture reads files through the host's resources and
 * parses CSV with the game's own row parser. Several tests first gather names or faults into sets
 * and maps and judge them afterwards, since a fault in one file may be excused by another. The
 * window test works in both directions, from ids to templates and from template files back to ids.
 */
#include <set>

#include <fmt/core.h>

#include "platform/base/EnumNames.h"
#include "platform/base/Strings.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Template.h"
#include "support/WindowTest.h"
#include "support/samplers/SkinSampler.h"
#include "ui/localization/LanguagesType.h"
#include "ui/windows/UIResourceDefine.h"

namespace seafront {
namespace {

constexpr std::string_view kTextsFile = "CSV/Localization/LocalizationDynamic.csv";

class ShippedContentTest : public WindowTest {
 protected:
  std::vector<std::vector<std::string>> RowsOf(std::string_view file) {
    return Localization::ParseRows(host.resources.Read(file).value());
  }

  /// Checks each name in the columns with those headings, in whichever tables they are. "0" names nothing.
  void ExpectAllExist(const std::set<std::string>& columns, const std::function<bool(std::string_view)>& exists) {
    // Row 0 holds the headings that are compared with the columns; row 1 is skipped as well, so
    // data starts at index 2.
    constexpr size_t kHeaderRows = 2;
    std::set<std::string> met;
    std::set<std::string> missing;
    for (const std::string& file : host.resources.List("CSV", ".csv")) {
      const auto rows = RowsOf(file);
      for (size_t column = 0; column < rows.at(0).size(); ++column) {
        if (!columns.contains(rows[0][column])) continue;
        met.insert(rows[0][column]);
        for (size_t row = kHeaderRows; row < rows.size(); ++row) {
          // A cell may hold several names: "a#0#b" checks a and b and skips the 0.
          for (const std::string_view name : Tokens(rows[row].at(column), "#")) {
            if (name != "0" && !exists(name)) missing.insert(fmt::format("{} in {}", name, file));
          }
        }
      }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    // A heading that no table has would check nothing and pass, so each one asked for must have
    // been met.
    EXPECT_EQ(met, columns);
  }
};

void ExpectKeysExist(const Element& element) {
  const std::string_view key = element.Value("key");
  EXPECT_TRUE(key.empty() || Localization::Exists(key)) << element.where << " names the key " << key;
  for (const Element& child : element.children) ExpectKeysExist(child);
}

/// Each "{...}" of the text; a stray brace counts as a placeholder of its own.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  // A multiset lets a translation reorder its placeholders, but not drop or repeat one.
  std::multiset<std::string> found;
  for (size_t begin = text.find_first_of("{}"); begin != std::string::npos;) {
    const size_t next = text.find_first_of("{}", begin + 1);
    // Only a "{" whose next brace is "}" makes a pair. "{0} of {1" gives "{0}" and then a lone
    // "{", which differs from a text with "{1}" closed.
    const bool closes = text[begin] == '{' && next != std::string::npos && text[next] == '}';
    found.insert(text.substr(begin, closes ? next - begin + 1 : 1));
    begin = closes ? text.find_first_of("{}", next + 1) : next;
  }
  return found;
}

// A part may need parameters, or hold marks for its user, so it is built through the templates that include it.
TEST_F(ShippedContentTest, EveryTemplateBuildsAndNamesOnlyKeysThatExist) {
  std::set<std::string> paths;
  for (const std::string& file : host.resources.List("", ".xml")) paths.insert(file.substr(0, file.rfind('.')));
  // Styles.xml is not loaded as a template here. The erase also proves that the file is there, as
  // it returns the number of entries removed.
  ASSERT_EQ(paths.erase("Styles"), 1);
  for (const SkinSample& sample : kSkinSamples) {
    const std::string path = fmt::format("Skin/{}", sample.name);
    host.resources.Override(path + ".xml", std::string(sample.xml));
    paths.insert(path);
  }

  Node& asleep = Scene::Create("Asleep");
  asleep.SetActive(false);
  std::map<std::string, std::string> faults;
  std::set<std::string> parts;
  for (const std::string& path : paths) {
    try {
      const Template& loaded = *Template::Load(path);
      // Recorded before the build below, so a template that throws while being built still excuses
      // the parts it includes.
      parts.insert(loaded.Includes().begin(), loaded.Includes().end());
      ExpectKeysExist(loaded.Root());
      loaded.Instantiate(&asleep);
    } catch (const std::exception& error) {
      faults[path] = error.what();
    }
  }
  // Judged only after the loop, because a part may come before the template that includes it.
  for (const auto& [path, fault] : faults) EXPECT_TRUE(parts.contains(path)) << fault;
}

// A window id is written in its enumeration, in the list of templates, in its template and in its folder's
// registration.
TEST_F(ShippedContentTest, EveryWindowHasItsEntryAndTemplateAndEveryTemplateItsWindow) {
  using enum WindowID;
  const std::set kWithoutEntry{Invaild, ToyView, ToyLotteryView, ToyPackageView, OncePackageSuccessView};
  // Listed, but nothing opens them.
  const std::set kWithoutTemplate{RewardView,    AdsLoadingView,       TransView,     CityView,     ChallengeView,
                                  ResetRoomView, SpecialPromotionView, GifBagBuyView, ContactUsView};
  const std::set<WindowID> listed(UIResourceDefine::windowPrefabPath.begin(), UIResourceDefine::windowPrefabPath.end());
  // The set drops duplicates, so a smaller size means a repeated id.
  EXPECT_EQ(listed.size(), UIResourceDefine::windowPrefabPath.size()) << "an id is listed twice";

  std::map<std::string, WindowID> templates;
  for (int value = kEnumRange<WindowID>.first; value <= kEnumRange<WindowID>.second; ++value) {
    const auto id = static_cast<WindowID>(value);
    // Values in the range that have no enumerator have an empty name.
    if (NameOf(id).empty()) continue;
    // Exactly one of the two must hold, so an exception that later gets an entry fails too, until
    // it leaves the set.
    EXPECT_NE(listed.contains(id), kWithoutEntry.contains(id)) << NameOf(id) << " in UIResourceDefine";
    if (listed.contains(id) && !kWithoutTemplate.contains(id)) templates[UIResourceDefine::TemplatePath(id)] = id;
  }

  std::set<std::string> files;
  for (const std::string& file : host.resources.List("Windows", ".xml")) {
    // Keeps files directly in the folder: "Windows/A.xml" passes, "Windows/Sub/A.xml" does not.
    if (file.find('/') == file.rfind('/')) files.insert(file.substr(0, file.rfind('.')));
  }
  for (const auto& [path, id] : templates) {
    // Erasing both finds the file and strikes it off, so what remains at the end belongs to no
    // window.
    EXPECT_TRUE(files.erase(path)) << NameOf(id) << " has no template " << path;
    if (const Template* window = Template::Load(path)) {
      EXPECT_EQ(window->Root().Value("_WindowID"), NameOf(id)) << path;
    }
  }
  EXPECT_THAT(files, testing::IsEmpty()) << "templates of no listed window";
}

TEST_F(ShippedContentTest, EveryPictureThatATableNamesExists) {
  ExpectAllExist({"chest_resource", "chest_bg_resource", "cash_resource", "toy_resource", "reset_manager_resource",
                  "goods_source", "mission_icon_1", "mission_icon_2", "car_resource_1", "car_resource_2", "item_icon"},
                 [](std::string_view name) { return SpriteLibrary::Find(name) != nullptr; });
  // These cells hold the bare name, and the folder is put before it for the lookup.
  ExpectAllExist({"change_pot_icon"}, [](std::string_view name) {
    return SpriteLibrary::Find(fmt::format("BuildingChangeIcon/{}", name)) != nullptr;
  });
}

TEST_F(ShippedContentTest, EveryKeyStandsOnceWithNineTextsOfTheSamePlaceholders) {
  std::vector<std::string> header{"KEY"};
  // The columns must follow the order of the enumeration, with Max left out.
  for (int i = 0; i < static_cast<int>(LanguagesType::Max); ++i)
    header.emplace_back(NameOf(static_cast<LanguagesType>(i)));
  const auto rows = RowsOf(kTextsFile);
  ASSERT_EQ(rows.at(0), header);

  std::set<std::string> keys;
  for (const auto& row : rows) {
    const std::string& key = row.front();
    EXPECT_TRUE(keys.insert(key).second) << key << " stands twice";
    EXPECT_EQ(row.size(), header.size()) << key;
    // A row of the wrong length has only been reported by now, so the shorter length keeps the
    // indexes in range.
    for (size_t i = 1; i < std::min(row.size(), header.size()); ++i) {
      EXPECT_FALSE(Trimmed(row[i]).empty()) << key << " in " << header[i];
      // The first language's text is the measure for the others.
      EXPECT_EQ(PlaceholdersOf(row[i]), PlaceholdersOf(row[1])) << key << " in " << header[i];
    }
  }
}

}  // namespace
}  // namespace seafront

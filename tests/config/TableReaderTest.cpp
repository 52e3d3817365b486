/*
 * Feeds small tables to the readers and checks what they return or which place an error names.
 * Serve puts a table into the host's resources, and the managers read it on first use and keep the
 * result, so a table has to be served before it is first asked for. The tests go from cutting text
 * into cells, through converting cells, to the rules of single tables, and end with randomly
 * damaged real ones.
 */
#include "config/AutoCsvReaderManager.h"
#include "config/CsvReaderManager.h"
#include "config/table/BaseAutoCSVReader.h"
#include "config/table/BaseCSVReader.h"
#include "config/table/CSVLoader.h"
#include "platform/base/Random.h"
#include "support/RunTest.h"

namespace seafront {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TableReader : public RunTest {
 protected:
  /// Serves a table with an empty second row of the right width.
  void Serve(const std::string& name, const std::string& header, const std::string& rows) {
    // Error messages count rows from the header as 1, so the first row passed in is row 3 and the
    // second is row 4.
    host.resources.Override("CSV/" + name + ".csv", header + "\n-\n" + rows);
  }

  static CsvReaderManager& Tables() { return CsvReaderManager::Instance(); }
  // Matches part of the message, and accepts exceptions derived from std::exception as well.
  static auto FailsWith(const std::string& text) { return ThrowsMessage<std::exception>(HasSubstr(text)); }
};

std::string RecordsOf(std::string_view text) {
  std::string all;
  const CSVTable table = CSVLoader::LoadCSV("t", text);
  for (const auto& record : table.Records()) all += record.ToString() + ";";
  return all;
}

TEST_F(TableReader, CutsRowsAndCells) {
  // In order: the second line is skipped; a byte order mark, leading empty lines and CRLF are
  // accepted; an empty line before the second row and a surplus cell are dropped; the first of two
  // equal column names wins; quotes do not protect a comma; and a table without data gives no
  // records.
  const std::pair<const char*, const char*> cases[] = {
      {"a,b\nx,y\n1,2\n3,4", " [a  1 ] [b  2 ]; [a  3 ] [b  4 ];"},
      {"\xEF\xBB\xBF\r\n\r\na,b\r\nx,y\r\n1,2\r\n", " [a  1 ] [b  2 ];"},
      {"a,b\n\nx,y\n1,2,3", " [a  1 ] [b  2 ];"},
      {"id,id\nx\n5,6", " [id  5 ];"},
      {"a,b\nx\n\"1, 2\"", " [a  \"1 ] [b   2\" ];"},
      {"a,b\nx,y", ""},
  };
  for (const auto& [text, records] : cases) EXPECT_EQ(RecordsOf(text), records) << text;

  // The last row has one cell, so column b is missing in row 4, counting the header and the
  // skipped line.
  EXPECT_THAT([] { RecordsOf("a,b\nx\n1,2\n3"); }, FailsWith("t, row 4, column b"));
  // With CRLF endings an empty line among the data raises, unlike the empty line before the second
  // row in the third case above.
  EXPECT_ANY_THROW(RecordsOf("a,b\r\nx\r\n\r\n1,2"));
  // A header without a second line raises, whereas a header with one and no data is simply empty.
  EXPECT_ANY_THROW(RecordsOf("a,b"));
  EXPECT_ANY_THROW(RecordsOf("\n"));
  EXPECT_THAT([] { CSVLoader::LoadCSV("CSV/none"); }, FailsWith("CSV/none"));
}

TEST_F(TableReader, ConvertsCellsByTheirFieldsType) {
  using Reader = BaseAutoCSVReader;
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_THAT(Reader::GetIntListNum(" 7#2.5#3.5"), ElementsAre(7, 2, 4));
  // An empty part counts as 0 in a list of longs but raises in a list of ints, as checked below.
  EXPECT_THAT(Reader::GetLongListNum("1##3"), ElementsAre(1, 0, 3));
  EXPECT_THAT(Reader::GetBoolListNum("true# FALSE "), ElementsAre(true, false));
  EXPECT_THAT(Reader::GetFloatListNum(""), ElementsAre());
  // The second part is the unit, in steps of a thousand: 1500 of unit 1 equals 1.5 of unit 2. A
  // third part is ignored, but a number without a unit raises.
  EXPECT_EQ(Reader::GetBigNumber("1500#1#9"), BigNumber(1.5, 2));
  EXPECT_EQ(Reader::GetBigNumber(""), BigNumber());

  EXPECT_ANY_THROW(Reader::GetIntListNum("1##3"));
  EXPECT_ANY_THROW(Reader::GetBoolValue("1"));
  EXPECT_ANY_THROW(Reader::GetBigNumber("15"));
}

TEST_F(TableReader, AFailureNamesItsPlaceAndIsNeverCached) {
  Serve("hotel_config", "hotel_level,hotel_parking_num", "1,4\n2,2.5");
  // The second attempt has to fail in the same way, which shows that the first left no half-read
  // table behind.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([] { Tables().HotelConfigDic(); }, FailsWith("CSV/hotel_config, row 4, column hotel_parking_num"));
  }

  Serve("hotel_config", "hotel_level,hotel_parking_num", "1,4");
  // Columns absent from the table leave their fields at the default, here a zero cost.
  EXPECT_EQ(Tables().HotelConfigDic().at(1).UpgradeCoast, BigNumber());
  Serve("hotel_config", "hotel_level,hotel_parking_num", "1,9");
  // A table that loaded once is kept, so the 9 served afterwards is not seen.
  EXPECT_EQ(Tables().HotelConfigDic().at(1).HotelRoomNum, 4);
}

TEST_F(TableReader, EachTableHasItsOwnRuleForRepeatedKeys) {
  Serve("hotel_config", "hotel_level,hotel_parking_num", "3,4\n1,1\n3,8");
  // Key 3 keeps its first position but takes the last row's value, so the front entry holds 8 and
  // not 4.
  EXPECT_EQ(Tables().HotelConfigDic().front().second.HotelRoomNum, 8);

  Serve("billboard_config", "billboard_level", "3\n3");
  EXPECT_THAT([] { Tables().BillboardConfigDic(); }, FailsWith("row 4, column billboard_level"));

  Serve("city_config", "city_id,city_active,city_building_id", "1,1,1001#1002\n2,0,1003\n1,0,1004");
  // Rows whose city_active is 0 are left out, so the second row for city 1 does not replace the
  // first.
  ASSERT_EQ(Tables().CityConfigDic().size(), 1U);
  EXPECT_THAT(Tables().CityConfigDic().at(1).CanBuildIdList, ElementsAre(1001, 1002));

  Serve("oncepackage_config", "goods_diamond_num", "5\n6");
  EXPECT_EQ(Tables().OnePackageConfigModel().GoldNum, 6);

  Serve("roulette_config", "reward_id,prob", "1,10\n1,20");
  EXPECT_EQ(AutoCsvReaderManager::Instance().RouletteConfigCSVAutoModelList().size(), 2U);
  // With the file gone, the dictionary has to be built from the list already loaded; there the
  // later row wins, giving 20.
  host.resources.Override("CSV/roulette_config.csv", std::nullopt);
  EXPECT_EQ(AutoCsvReaderManager::Instance().RouletteConfigCSVAutoModelDic().at(1).prob, 20);
}

TEST_F(TableReader, ReadsTheConstants) {
  // Columns are found by name, so value may come first. A later max_entrance_num replaces the
  // earlier one, an unknown name is passed over with its unreadable value, and the digit in
  // build_new_restroom3_cost becomes the key 3.
  Serve(
      "base_config", "value,config_name",
      "120.5,vip_helicopter_cd\n2.5,entrance_base_efficiency\n1500#2,hotel_guard_cost\n70#20,vip_ship_vistor_num\n"
      "4,max_entrance_num\n5,max_entrance_num\n1,interstitial_switch_control\n?,unknown\n2#0,build_new_restroom3_cost");
  const auto& config = Tables().BaseConfig();
  // The fraction is dropped for whole-number constants: 120.5 gives 120.
  EXPECT_EQ(config.vip_helicopter_cd, 120);
  EXPECT_EQ(config.entrance_base_efficiency, 2.0);
  EXPECT_EQ(config.hotel_guard_cost, BigNumber(1.5, 3));
  EXPECT_THAT(config.vip_ship_vistor_num_list, ElementsAre(70, 20));
  EXPECT_EQ(config.max_entrance_num, 5);
  EXPECT_EQ(config.interstitial_switch_control, 0);
  EXPECT_EQ(config.build_new_restroom_cost_dic.at(3), BigNumber(2));

  Serve("base_config", "config_name,value", "build_new_restroom1_cost,\nbuild_new_restroom1_cost,");
  // Unlike other constants, a repeated restroom cost raises. The reader is called directly because
  // the manager already holds the first table.
  EXPECT_ANY_THROW(BaseConfigReader::GetBaseConfigModel());
}

TEST_F(TableReader, FollowsEachBuildingToItsQueueAndStageTables) {
  Serve("Building/building_config",
        "building_id,seats_upgrade_cost_num,seats_upgrade_cost_unit,building_queue_config_path,"
        "buliding_change_config_path",
        "1001,2500#2#3,1#0,a,stages\n1002,1,0,b,stages");
  Serve("Building/a", "queue_num,queue_upgrade_cost,queue_upgrade_unit", "3,1,0\n4,7,2");
  Serve("Building/b", "queue_num,queue_upgrade_cost", "5,9");
  // Both buildings name this table; its key 2 occurs twice and the later level, 20, is kept.
  Serve("Building/stages", "change_pot_id,change_pot_level", "1,1\n2,10\n2,20");

  EXPECT_THAT(Tables().BuildingConfigDic().at(BuildingType::Restaurant).SeatsUpgradeCostList,
              ElementsAre(BigNumber(2.5, 2), BigNumber(2)));
  EXPECT_EQ(Tables().BuildingQueueConfigDic().at(BuildingType::Restaurant).at(1).QueueNum, 4);
  EXPECT_EQ(Tables().BuildingQueueConfigDic().at(BuildingType::Bar).at(0).QueueUpgradeCost, BigNumber(9, 2));
  EXPECT_EQ(Tables().BuildingChangeConfigDic().at(BuildingType::Bar).at(2).ChangePotLevel, 20);
}

TEST_F(TableReader, CampaignsAndGoodsHaveTheirOwnRulesForEmptyCells) {
  Serve("marketing_config", "ad_type,ad_price_multi", "1,1.5");
  // The cell needs a lower and an upper value joined by "#". A single number raises, while an
  // empty cell gives 0.
  EXPECT_THAT([] { Tables().MarketingConfigModelDic(); }, FailsWith("column ad_price_multi"));
  Serve("marketing_config", "ad_type,ad_price_multi", "1,1.5#3\n2,");
  EXPECT_EQ(Tables().MarketingConfigModelDic().at(1).MinAdPriceMulti, 1.5);
  EXPECT_EQ(Tables().MarketingConfigModelDic().at(1).MaxAdPriceMulti, 3);
  EXPECT_EQ(Tables().MarketingConfigModelDic().at(2).MaxAdPriceMulti, 0);

  Serve("legend_package", "goods_id,goods_gp_price,goods_ios_price", "7,1,2");
  EXPECT_THAT([] { Tables().LegendPackageConfigModelDic(); }, FailsWith("column origin_price"));
  Serve("legend_package", "goods_id,goods_gp_price,goods_ios_price,origin_price", "7,1,2,3");
  EXPECT_EQ(Tables().LegendPackageConfigModelDic().at("7").Price(), 2);
  // The price is chosen when Price() is called, so changing the platform after loading switches
  // from the second price to the first.
  host.device.info.platform = DevicePlatform::Android;
  EXPECT_EQ(Tables().LegendPackageConfigModelDic().at("7").Price(), 1);
}

TEST_F(TableReader, OptionsDescribeATableAtRunTime) {
  struct Pet {
    std::string name;
    int legs = 0;
  };
  Serve("pets", "name,legs", "cat,4\nhen,2\ncat,3");
  CSVReaderOptions<Pet> options{.path = "CSV/pets", .indexField = "name"};
  options.AddParser("name", &Pet::name);
  options.AddParser("legs", &Pet::legs, [](std::string_view) { return -1; });
  // Without a dictionary structure the keys are row positions from 0, so "1" is the hen. Automatic
  // parsing is on, so the parser returning -1 is not used.
  EXPECT_EQ(BaseCSVReader(options).LoadAsDict().at("1").legs, 2);

  options.dataStruct = DataStruct::Dictionary;
  // Now the name is the key, and the later cat row replaces the first.
  EXPECT_EQ(BaseCSVReader(options).LoadAsDict().at("cat").legs, 3);
  options.autoParsed = false;
  EXPECT_EQ(BaseCSVReader(options).LoadAsList().at(1).legs, -1);
}

TEST_F(TableReader, DamagedTablesRaiseOrLoadButNeverCrash) {
  constexpr std::string_view kGarbage[] = {",", "#", "\n", "-", "1e999", "nan", "99999999999", "\xFF", "2147483647"};
  // The fixed seed repeats the same random numbers in every run, so a failure can be reproduced.
  Random random(7);
  const std::pair<std::string, std::function<void()>> tables[] = {
      {"CSV/base_config.csv", BaseConfigReader::GetBaseConfigModel},
      {"CSV/Building/building_config.csv", BuildingConfigReader::GetBuildingConfigDic}};
  for (const auto& [path, load] : tables) {
    const std::string whole = host.resources.Read(path).value();
    for (int round = 0; round < 150; ++round) {
      // Each round damages a fresh copy, so faults do not pile up.
      std::string text = whole;
      // The position stays inside the text, and replace() cuts a length that runs past the end.
      text.replace(random.Next() % text.size(), random.Range(0, 4), kGarbage[random.Next() % std::size(kGarbage)]);
      host.resources.Override(path, text);
      try {
        // Calls the reader itself, since a manager would answer later rounds from its kept result.
        load();
      } catch (const std::exception& error) {
        // Raising is allowed, but the message must name a row; an exception of another kind would
        // leave the loop and fail the test.
        EXPECT_THAT(error.what(), HasSubstr(", row "));
      }
    }
  }
}

}  // namespace

}  // namespace seafront

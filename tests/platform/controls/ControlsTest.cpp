/*
 * Lays out controls on a stage, drives them with simulated touches, wheel turns and typing, and
 * checks positions, values and the listeners that were called. The scrolling tests share one long
 * list and record which rows are clicked, since a drag must not count as a tap. They call Settle
 * before checking where the list comes to rest. The other tests build a small layout each and work
 * out its positions by hand.
 */
#include "platform/controls/Grid.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Table.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toggle.h"
#include "platform/input/Input.h"
#include "support/StageTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;

class Scrolling : public StageTest {
 protected:
  /// Twenty rows of 200 behind a clip of 600: 3400 units are hidden.
  Scrolling() {
    std::string rows;
    for (int i = 0; i < 20; ++i) rows += R"(<Widget name="Row" size="600 200" touch="true"/>)";
    Show(R"(<Widget name="Area" size="1000 600" scrolls="../List"/>
            <ScrollView name="List" clip="800 600" endPadding="0">
              <Grid name="Rows" at="0 200" cell="600 200" direction="vertical">)" +
         rows + "</Grid></ScrollView>");
    list = At("List").Get<ScrollView>();
    // Listens on every row, so that a click which should have been a drag is noticed wherever it
    // lands.
    for (Node* row : At("Rows").Get<Grid>().ChildList()) row->OnClick([this, row] { clicked.push_back(row); });
  }

  void Settle() {
    // Waits out coasting and springing, for at most 5 seconds.
    RunUntil([this] { return !list->IsMoving(); }, 5s);
  }

  Ref<ScrollView> list;
  std::vector<Node*> clicked;
};

TEST_F(Scrolling, ADragOnARowAGapOrTheDragAreaCoastsOnWhileTheClipStaysPut) {
  // The rows reach to x = 300, the clip to 400 and Area to 500, so the three starts lie on a row,
  // in the gap beside it and on the drag area outside the clip.
  for (const float x : {0.0F, 350.0F, 450.0F}) {
    list->ResetPosition();
    DragAt({x, -200}, {0, 400});
    const float atRelease = list->Scrolled();
    EXPECT_NEAR(atRelease, 400, 30);
    Settle();
    EXPECT_GT(list->Scrolled(), atRelease + 200);
    EXPECT_NEAR(list->Object().Position().y, list->Scrolled(), 0.01);
    // The list moves up by the scrolled distance and the clip offset moves down by the same, which
    // keeps the window still on the screen.
    EXPECT_NEAR(list->GetPanel().ClipOffset().y, -list->Scrolled(), 0.01);
  }
  EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(Scrolling, ItSpringsBackFromBothEnds) {
  DragAt({0, 200}, {0, -500});
  // Pulling 500 beyond the start moves the list by less than half of that, as the end resists.
  EXPECT_THAT(list->Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
  Settle();
  EXPECT_NEAR(list->Scrolled(), 0, 0.01);
  list->ScrollTo(3000);
  DragAt({0, -250}, {0, 500}, 100ms);
  Settle();
  EXPECT_NEAR(list->Scrolled(), 3400, 0.01);
}

TEST_F(Scrolling, TheWheelAndJumpsStayWithinTheEnds) {
  // Two notches scroll 360 units, 180 each; the 50 notches back would go far past the start and
  // stop at 0.
  Wheel(-2);
  Settle();
  EXPECT_NEAR(list->Scrolled(), 360, 0.01);
  Wheel(50);
  Settle();
  EXPECT_NEAR(list->Scrolled(), 0, 0.01);

  // Both values are set together, as a scroll would leave them, and UpdatePosition brings them
  // back to the end of the list.
  list->Object().SetPosition({0, 9000});
  list->GetPanel().SetClipOffset({0, -9000});
  list->UpdatePosition();
  EXPECT_NEAR(list->Object().Position().y, 3400, 0.01);
}

TEST_F(Scrolling, ATouchThatStopsAFlingIsNoTap) {
  DragAt({0, -200}, {0, 400}, 100ms);
  // The list is still coasting, so this touch stops it and the row under the finger hears no
  // click.
  TapAt({});
  const float stoppedAt = list->Scrolled();
  Settle();
  EXPECT_NEAR(list->Scrolled(), stoppedAt, 0.01);
  EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(Scrolling, TheHarnessScrollsToAHiddenRow) {
  EXPECT_FALSE(CanTap("Row[19]"));
  // Tap scrolls the row into view first, and the next tap has to scroll all the way back.
  Tap("Row[19]");
  Tap("List/Row[0]");
  EXPECT_THAT(clicked, ElementsAre(&At("Row[19]"), &At("Row")));
}

using Controls = StageTest;

TEST_F(Controls, AGridFillsLinesAroundItsPivotAndCanSortByName) {
  Show(R"(<Grid name="Grid" cell="100 50" perLine="2" gridPivot="0.5 1" sortByName="true">
            <Node name="C"/><Node name="A"/><Node name="Aa" active="false"/><Node name="B"/></Grid>)");
  // By name the order is A, B, C; the inactive Aa takes no cell. The pivot centres the two columns
  // on x = 0, at -50 and 50, and C begins the next line at the left.
  EXPECT_EQ(At("A").Position(), Vec2(-50, 0));
  EXPECT_EQ(At("B").Position(), Vec2(50, 0));
  EXPECT_EQ(At("C").Position(), Vec2(-50, -50));
}

TEST_F(Controls, ATableStacksItsChildrenByTheirContent) {
  Show(R"(<Table name="Table" gap="10">
            <Widget name="Title" at="30 0" size="100 60"><Widget size="900"/></Widget>
            <Grid name="Cards" cell="100 100" perLine="1"><Widget size="80"/><Widget size="80"/></Grid>
            <Widget name="Foot" size="100 40" pivot="0.5 1"/></Table>)");
  // Title fills 0 to -60 by its own size; its wide child does not count, and its x is kept.
  EXPECT_EQ(At("Title").Position(), Vec2(30, -30));
  // The 80-high cards reach from 40 above the grid's origin to 140 below it, so the origin is at
  // -60 - 10 - 40 = -110. The grid ends at -250, and Foot, which hangs from its top edge, follows
  // 10 lower.
  EXPECT_EQ(At("Cards").Position(), Vec2(0, -110));
  EXPECT_EQ(At("Foot").Position(), Vec2(0, -260));
  At("Cards").SetActive(false);
  At("Table").Get<Table>().Reposition();
  EXPECT_EQ(At("Foot").Position(), Vec2(0, -70));
}

TEST_F(Controls, OneToggleOfAGroupIsOnWheneverAListenerLooks) {
  Show(R"(<Toggle name="A" at="-200 0" touch="100" group="g" on="true"><Node name="Mark" field="whenOn"/></Toggle>
          <Toggle name="B" touch="100" group="g"><Node name="Mark" field="whenOn"/></Toggle>
          <Toggle name="Alone" at="200 0" touch="100" on="true"/>)");
  auto& a = At("A").Get<Toggle>();
  auto& b = At("B").Get<Toggle>();
  std::vector<std::pair<bool, bool>> seen;
  // Each listener records both values, so a moment with none or two of the group switched on would
  // show up. The second tap on B changes nothing and calls nobody.
  for (Toggle* toggle : {&a, &b}) toggle->OnChange([&] { seen.emplace_back(a.Value(), b.Value()); });
  Tap("B");
  Tap("B");
  EXPECT_THAT(seen, ElementsAre(std::pair(false, true), std::pair(false, true)));
  EXPECT_FALSE(IsShown("A/Mark"));
  EXPECT_TRUE(IsShown("B/Mark"));
  // Without a group a toggle can also be switched off.
  Tap("Alone");
  EXPECT_FALSE(At("Alone").Get<Toggle>().Value());
}

TEST_F(Controls, ATextInputEditsWholeCharactersWhileItHasTheKeyboard) {
  Show(R"(<TextInput name="Input" touch="400 100"><Label field="caption" text="Hint"/></TextInput>)");
  Input& input = Input::Current();
  EXPECT_EQ(TextOf("Input"), "Hint");
  Tap("Input");
  input.Type("3#5é");
  // The last character takes two bytes in UTF-8 and has to go as one.
  input.Key(EditKey::Backspace);
  // A tap elsewhere ends the editing, so the text typed next is dropped.
  TapAt({0, 500});
  input.Type("lost");
  Step();
  EXPECT_EQ(At("Input").Get<TextInput>().Value(), "3#5");
  EXPECT_EQ(TextOf("Input"), "3#5");
}

}  // namespace
}  // namespace seafront

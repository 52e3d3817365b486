/*
 * Builds node trees from XML given as strings and checks binding, includes, styles and error
 * messages. The fixture registers Holder as an element and supplies a style sheet and two
 * templates; Build then stores each text as a resource, loads it and makes a copy in the scene.
 * Holder shows which references were bound, and whether that happened before Awake.
 */
#include "platform/templates/Template.h"

#include "platform/scene/Scene.h"
#include "platform/templates/ComponentTypes.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/Widget.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

class Holder : public Component {
 public:
  Ref<Node> one;
  std::vector<Ref<Widget>> many;
  int number = 0;
  bool sawParentBound = false;

 private:
  void Bind(Fields& fields) override {
    fields.Required("_One", one);
    fields.Optional("_Many", many);
    fields.Optional("number", number);
  }
  void Awake() override {
    const Node* parent = Object().Parent();
    // Reads a reference of the Holder above, which is set in time only if the whole tree is bound
    // before the first Awake.
    sawParentBound = parent != nullptr && parent->InParents<Holder>()->one;
  }
};

class TemplateTest : public RunTest {
 protected:
  TemplateTest() {
    ComponentTypes::Current().Add<Holder>();
    // "tall" builds on "box" and replaces its height, which gives 300 by 90 with the constant
    // filled in.
    host.resources.Override("Styles.xml", R"(<Styles><Constant name="wide" value="300"/>
        <Constant name="ink" value="#27405F"/><Constant name="shade" value="#27405F80"/>
        <Style name="box" width="$wide" height="10"/><Style name="tall" style="box" height="90"/></Styles>)");
    // "w" has no default and must be given, while "badge" may be left out. The width written here
    // wins over the one from the style.
    host.resources.Override("Windows/Part.xml", R"(<Widget width="$w" style="box" field="_Many">
        <Param name="w"/><Param name="badge" default=""/>
        <Node name="Badge" if="$badge"/><Node name="Top"><Slot name="top"/></Node></Widget>)");
    host.resources.Override("Windows/Loop.xml", R"(<Use template="Loop"/>)");
  }

  Node& Build(const std::string& xml) {
    // A new name for each call, Test1, Test2 and so on, keeps a text from meeting an earlier one.
    // The number goes up even when the build fails.
    const std::string path = "Test" + std::to_string(++built);
    host.resources.Override(path + ".xml", xml);
    return Template::Load(path)->Instantiate();
  }

  int built = 0;
};

TEST_F(TemplateTest, MarksGoToTheNearestComponentAndAllIsBoundBeforeAnythingWakes) {
  Node& root = Build(R"(<Holder number="7">
      <Holder name="Inner" field="_One"><Node name="Leaf" field="_One"/></Holder></Holder>)");
  const auto& inner = root.At("Inner").Get<Holder>();
  EXPECT_EQ(root.Name(), "Test1(Clone)");
  EXPECT_EQ(root.Get<Holder>().number, 7);
  EXPECT_EQ(root.Get<Holder>().one->Name(), "Inner");
  // The same mark means different holders: on Inner it goes to the Holder above, as an element
  // does not bind to itself, and on Leaf it goes to Inner.
  EXPECT_EQ(inner.one->Name(), "Leaf");
  EXPECT_TRUE(inner.sawParentBound);
}

TEST_F(TemplateTest, IncludesTakeParametersSlotsLoopsAndStyles) {
  // The path leads through Top, so binding succeeds only if Guest was put into the slot there.
  Node& root = Build(R"(<Holder _One="Row2/Top/Guest">
      <For each="i" from="1" to="2">
        <Use template="Part" name="Row$i" w="${(i + 1) * 50}" badge="${i // 2}" at="0 ${-i * 20}">
          <Node name="Guest" slot="top"/><Node name="Plain"/>
        </Use>
      </For>
      <Widget style="tall" field="_Many"/></Holder>)");
  std::vector<Vec2> sizes;
  for (const auto& widget : root.Get<Holder>().many) sizes.push_back(widget->Size());
  // The rows are (1 + 1) * 50 = 100 and (2 + 1) * 50 = 150 wide, with the height of "box"; the
  // last widget takes both sizes from "tall".
  EXPECT_THAT(sizes, testing::ElementsAre(Vec2(100, 10), Vec2(150, 10), Vec2(300, 90)));
  EXPECT_EQ(root.At("Row2").Position(), Vec2(0, -40));
  // Whole division gives 1 // 2 = 0, which counts as no, and 2 // 2 = 1, which counts as yes.
  EXPECT_EQ(root.Find("Row1/Badge"), nullptr);
  EXPECT_NE(root.Find("Row2/Badge"), nullptr);
  // A child that names no slot goes directly under the included root.
  EXPECT_NE(root.Find("Row1/Plain"), nullptr);
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> mistakes{
      {"<Nothing/>", "unknown element <Nothing>"},
      {R"(<Node colour="red"/>)", "unknown attribute \"colour\""},
      {R"(<Node component="Nothing"/>)", "unknown component"},
      {R"(<Node field="_Nothing"/>)", "unknown field"},
      {R"(<Node style="nothing"/>)", "unknown style"},
      {R"(<Node at="1 x"/>)", "cannot be"},
      {R"(<Node at="$nothing"/>)", "unknown parameter"},
      {R"(<Node at="${1 / 0}"/>)", "cannot work out"},
      {R"(<Sprite sprite="no_such_picture"/>)", "no_such_picture"},
      {"<Holder/>", "\"_One\" is required"},
      {R"(<Holder _One="." _Many="."/>)", "no Widget"},
      {R"(<Node><TweenAlpha onFinished="Nothing"/></Node>)", "has a method"},
      {R"(<Use template="Nothing"/>)", "unknown template"},
      {R"(<Use template="Part"/>)", "\"w\" is not given"},
      {R"(<For each="i" from="0" to="99999"/>)", "modest range"},
      {"<Node <", ""},
  };
  for (const auto& [xml, problem] : mistakes) {
    const std::string place = "Test" + std::to_string(built + 1) + ".xml:2";
    const auto build = [this, whole = "<Node>\n" + xml + "</Node>"] { Build(whole); };
    EXPECT_THAT(build, testing::ThrowsMessage<std::exception>(
                           testing::AllOf(testing::HasSubstr(place), testing::HasSubstr(problem))));
  }
  // This template includes itself and has to be refused while loading, or it would expand without
  // end.
  EXPECT_THROW(Template::Load("Windows/Loop"), std::runtime_error);
  EXPECT_EQ(Template::Load("Windows/Nothing"), nullptr);
  // Nodes go at the end of a frame, so one must pass before the scene is looked at.
  engine->Frame();
  EXPECT_TRUE(Scene::Current().Top().Children().empty()) << "a failed copy was left behind";
}

TEST_F(TemplateTest, CodeNamesTheColoursOfTheStyleSheet) {
  EXPECT_EQ(StyleColor("ink"), Color::Parse("#27405F"));
  EXPECT_EQ(StyleColor("shade"), Color::Parse("#27405F80"));
  // The mark for coloured text has no alpha, so the last two digits are dropped.
  EXPECT_EQ(StyleColorMark("shade"), "27405F");
  // One is a constant that is no colour, the other is not declared at all.
  for (const char* name : {"wide", "none"}) EXPECT_ANY_THROW(StyleColor(name)) << name;
}

}  // namespace
}  // namespace seafront

/*
 * Begins runs on a bare stage with a map root and a UI root, and places each test's XML under the
 * latter. Both reach the engine as resources overridden in the host.
 */
#include "support/StageTest.h"

#include "app/GameComponents.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ComponentTypes.h"
#include "platform/templates/Template.h"

namespace seafront {

void StageTest::Restart() {
  host.resources.Override("Scenes/Stage.xml", R"(
    <Node>
      <Panel name="UI Root Map" component="ScreenRoot" cameraLayer="1"><Camera name="MainCamera"/></Panel>
      <Panel name="UI Root" component="ScreenRoot"><Camera name="UICamera" order="1"/></Panel>
    </Node>)");
  engine.emplace(host.AsHost());
  // Must come before the scene is loaded, as templates name their components by text.
  RegisterGameComponents(ComponentTypes::Current());
  engine->LoadScene("Scenes/Stage");
}

Node& StageTest::Show(const std::string& xml) {
  // The counter gives each call a path of its own, so no template replaces an earlier one.
  const std::string path = "Stages/" + std::to_string(shown++) + "/Stage";
  host.resources.Override(path + ".xml", "<Node>" + xml + "</Node>");
  Node& root = Template::Load(path)->Instantiate(&Scene::At("UI Root"));
  Step();
  return root;
}

}  // namespace seafront

#pragma once

#include "platform/localization/Localization.h"
#include "support/StageTest.h"
#include "ui/pools/PoolManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

/// For tests of single windows: a stage with the window manager, the texts and the windows' pools, but no city.
class WindowTest : public StageTest {
 protected:
  WindowTest() {
    host.resources.Override("Prefabs/pool/MapPoolSpawn.xml", "<PoolSpawn/>");
    host.resources.Override("Scenes/Windows.xml", R"(
      <Node>
        <Panel name="UI Root Map" component="ScreenRoot" cameraLayer="1"><Camera name="MainCamera" tag="MainCamera"/></Panel>
        <Panel name="UI Root" component="ScreenRoot UICenterMasterManager" tag="Player" UIRoot="." UIRoot_Map="../UI Root Map">
          <Camera name="UICamera" order="1"/>
        </Panel>
      </Node>)");
    Restart();
  }

  void Restart() {
    StageTest::Restart();
    RunningEngine().LoadScene("Scenes/Windows");
    Localization::Load(host.resources.Read("CSV/Localization/LocalizationDynamic.csv").value());
    PoolManager::Instance().Init();
  }

  /// Opens the window and lets its animation end.
  void Open(WindowID id, WindowContext context = nullptr) {
    GameUIUtils::ShowWindow(id, std::move(context));
    Wait(400ms);
  }
};

}  // namespace seafront

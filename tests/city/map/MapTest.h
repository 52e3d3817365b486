/*
 * Gives the map tests a fixture that starts the game with chosen windows replaced, and offers
 * short ways to message the map and read its camera. The constructor overrides the window files,
 * and Open() then launches, registers the component they name and runs until the map is open.
 */
#pragma once

#include <fmt/core.h>

#include "core/messages/MessageManager.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ComponentTypes.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Plays the real map under blank windows, so that nothing covers it and no cars come.
class MapTest : public Play {
 protected:
  MapTest() {
    using enum WindowID;
    // The blank file keeps the window's own id, so showing, closing and TopWindow() still work by
    // id. Windows not listed here, such as MainIncomeInfoView, keep their real layout.
    for (const WindowID id : {MainView, GuideView, BuildingView, HotelView, TollStationView, ManagerView,
                              CashShortageView, UnlockCityAnimaView}) {
      host.resources.Override(fmt::format("Windows/{}.xml", NameOf(id)),
                              fmt::format(R"(<Window component="BlankWindow" _WindowID="{}"/>)", NameOf(id)));
    }
  }

  /// Starts over whatever the store holds.
  void Open() {
    if (IsRunning()) Quit();
    Launch();
    // Has to follow Launch() and come before the overridden windows load, since their files refer
    // to the component by this name.
    ComponentTypes::Current().Add<BlankWindow>("BlankWindow");
    RunUntilOpen(WindowID::MainMapView);
    Step(2);
  }
  // `Open({})` comes here with a default CityState, while `Open()` keeps what was stored.
  void Open(CityState city) {
    SaveCity(host, city);
    Open();
  }

  template <class... Arguments>
  static void Send(MessageName name, const Arguments&... arguments) {
    MessageManager::Instance().SendMessage(name, arguments...);
  }
  static Vec2 CameraPlace() { return Scene::At("MainCamera").Position(); }
  static float CameraSize() { return Scene::At("MainCamera").Get<Camera>().Size(); }
  static void LookAt(Vec2 place) { Send(MessageName::TaskMoveCameraToVendingMachine, place); }
  /// Brings the object into view first.
  void TapOnMap(std::string_view path) {
    // The target is given in the map view's own coordinates, so the world position is converted
    // first.
    LookAt(At("MainMapView").ToLocal(At(path).WorldPosition()));
    Tap(path);
  }
  static WindowID TopWindow() { return GameUIUtils::GetCurrentTopWindow(); }

 private:
  class BlankWindow final : public WindowBase {};
};

}  // namespace seafront

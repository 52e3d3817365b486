#include "core/save/CommonDataHandler.h"

#include "city/toll/TollStationPointModel.h"
#include "platform/base/Device.h"

namespace seafront {

std::string CommonDataHandler::InstallVersion() {
  return Get(Datakey::InstallVersion, Runtime::GetHost().device->Info().applicationVersion);
}

std::vector<TollStationPointModel> CommonDataHandler::TollStationCols() {
  return Get<std::vector<TollStationPointModel>>(Datakey::TollStationCols);
}

void CommonDataHandler::SetTollStationCols(const std::vector<TollStationPointModel>& value) {
  Save(Datakey::TollStationCols, value);
}

}  // namespace seafront

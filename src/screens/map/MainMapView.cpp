/*
 * Sizes the map background for the city on show and derives from that size the limits of camera
 * travel. OnCreatWindow finds the camera and the screen scale first, then UpdateMapDragRange reads
 * the size and HandleSlidingBoundary writes the limits to the shared ResourcesHelper::Bounds().
 * Unlocking a building beyond the first city's ids runs the same path again.
 */
#include "screens/map/MainMapView.h"

#include "city/buildings/CityManager.h"
#include "city/map/Blocks.h"
#include "config/city/CityConfigModel.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "core/numbers/ConvertUtil.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Fields.h"
#include "ui/adaptation/AdapterUtils.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

/// The map already has room for the next block while that is on offer.
const CityConfigModel& LastShownCity() {
  const CityManager& cities = InstanceManager::CityManager();
  const int city = CommonDataHandler::Instance().CurrentCityId();
  // With city 2 current and the next block on offer, the row of city 3 is used, so that row must
  // exist.
  return Blocks::IsNextOnOffer() ? cities.CityConfigDic().at(city + 1) : cities.CityConfigModel();
}

}  // namespace

void MainMapView::UpdateMapDragRange() {
  mapCamera->SetSize(ResourcesHelper::CAMERA_MAX_SIZE);
  dragMapTf->SetPosition(ResourcesHelper::initOffset);
  // CityShowSize holds width and height joined by '#': "2000#3000" gives 2000 and 3000.
  const std::vector<std::string_view> size = Tokens(LastShownCity().CityShowSize, "#");
  const int width = ConvertUtil::Str2Int(size.at(0));
  const int height = ConvertUtil::Str2Int(size.at(1));
  mapBackgroud->SetSize({width, height});
  HandleSlidingBoundary(width, height);
}

void MainMapView::HandleSlidingBoundary(int width, int height) const {
  const Vec2 halfMap{width / 2, height / 2};
  const Vec2 halfView = Vec2{ResourcesHelper::originWidth, ResourcesHelper::originHeight / screenScale} * 0.5F *
                        ResourcesHelper::CAMERA_MAX_SIZE;
  // With a half map of 1000 and a half view of 400, the camera may go 600 either way from the
  // centre. A map smaller than the view would make this negative and swap the bounds.
  const Vec2 reach = halfMap - halfView;
  const Vec2 centre = halfMap + ResourcesHelper::initOffset - Vec2{0, ResourcesHelper::MAP_BOTTOM_ADD_LENGTH};
  auto& bounds = ResourcesHelper::Bounds();
  bounds.max_x_left = centre.x - reach.x;
  bounds.max_x_Right = centre.x + reach.x;
  bounds.max_y_up = centre.y + reach.y;
  bounds.max_y_down = centre.y - reach.y;
}

void MainMapView::Bind(Fields& fields) {
  fields.Required("_DragMapTf", dragMapTf);
  fields.Required("_MapBackgroud", mapBackgroud);
}

void MainMapView::OnCreatWindow() {
  mapCamera = Scene::At("MainCamera").Get<Camera>();
  // Must be set before UpdateMapDragRange, which divides the view height by it.
  screenScale = AdapterUtils::GetRevertScaleValue();
  UpdateMapDragRange();
}

void MainMapView::HandleMessage(const MessageBody& body) {
  if (IdOf(body.Get<BuildingType>(0)) > ResourcesHelper::FirstCityMaxBuildingId) UpdateMapDragRange();
}

}  // namespace seafront

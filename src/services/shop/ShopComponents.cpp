/*
 * Adds the shop's component classes to the registry it is given, in three groups: the shop itself,
 * its packs and the contents of the reward window. It creates no component.
 */
#include "services/shop/ShopComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "services/shop/CashBoxItem.h"
#include "services/shop/ShopBottomComponent.h"
#include "services/shop/ShopItem.h"
#include "services/shop/ShopView.h"
#include "services/shop/packs/ChestLimitPackageComponent.h"
#include "services/shop/packs/ChestNormalPackageComponent.h"
#include "services/shop/packs/LimitPackageComponent.h"
#include "services/shop/packs/OnePackageComponent.h"
#include "services/shop/rewards/CardLimitPackageSuccessComponent.h"
#include "services/shop/rewards/CardNormalPackageSuccessComponent.h"
#include "services/shop/rewards/NewPackageSuccess.h"
#include "services/shop/rewards/RateRewardComponent.h"

namespace seafront {

void RegisterShopComponents(ComponentTypes& types) {
  // The classes are passed as template arguments, with their headers included above. A new shop
  // component needs both its include and its name in one of these lists.
  types.Add<CashBoxItem, ShopBottomComponent, ShopItem, ShopView>();
  types.Add<ChestLimitPackageComponent, ChestNormalPackageComponent, LimitPackageComponent, OnePackageComponent>();
  types.Add<CardLimitPackageSuccessComponent, CardNormalPackageSuccessComponent, NewPackageSuccess,
            RateRewardComponent>();
}

}  // namespace seafront

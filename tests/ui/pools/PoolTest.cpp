/*
 * Exercises the object pools and the resource cache on overridden resources. The fixture defines
 * two pool files and then initialises the manager, which hands out named copies under a given
 * parent and takes them back. Recycled copies stay in the scene, parked and inactive, so they can
 * be destroyed with their parent while pooled. The last test needs no pools and runs on the base
 * fixture.
 */
#include "platform/scene/Scene.h"
#include "platform/templates/ComponentTypes.h"
#include "support/RunTest.h"
#include "ui/pools/PoolManager.h"
#include "ui/resources/ResourcePool.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

class PoolTest : public RunTest {
 protected:
  PoolTest() {
    ComponentTypes::Current().Add<PoolSpawn>();
    // The overrides must come before Init, which builds the pools from them. RewardItem asks for
    // two copies in advance, CarItem for none.
    host.resources.Override("Thing.xml", "<Node/>");
    host.resources.Override(
        "Prefabs/pool/PoolSpawn.xml",
        R"(<PoolSpawn><PoolPrefab poolType="RewardItem" prefabGo="Thing" prefabNumber="2"/></PoolSpawn>)");
    host.resources.Override("Prefabs/pool/MapPoolSpawn.xml",
                            R"(<PoolSpawn><PoolPrefab poolType="CarItem" prefabGo="Thing"/></PoolSpawn>)");
    pools.Init();
  }

  PoolManager& pools = PoolManager::Instance();
  Node& road = Scene::Create("Road");
};

TEST_F(PoolTest, CopiesAreReusedLastInFirstOutAndNeverHandedOutTwice) {
  const Ref<Node> first = pools.Spawn(PoolType::CarItem, {3, 4}, road);
  EXPECT_EQ(first->Path(), "Road/CarItem_0");
  EXPECT_EQ(first->Position(), Vec2(3, 4));
  EXPECT_TRUE(first->ActiveInHierarchy());

  pools.Recycle(PoolType::CarItem, *first);
  // A second recycling must not store the copy twice, or both spawns below would return it.
  pools.Recycle(PoolType::CarItem, *first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->Parent(), &road);
  EXPECT_EQ(first->Position(), ResourcesHelper::RECYCLE_POS);
  EXPECT_EQ(pools.Spawn(PoolType::CarItem, road), first);
  EXPECT_EQ(pools.Spawn(PoolType::CarItem, road)->Name(), "CarItem_1");
  // Neither pool file defines this type, so the result is an empty reference.
  EXPECT_FALSE(pools.Spawn(PoolType::PeopleItem, road));
}

TEST_F(PoolTest, NumbersGoOnAfterCopiesAreDestroyed) {
  const Ref<Node> used = pools.Spawn(PoolType::RewardItem, road);
  // Copies 0 and 1 were made in advance, and the last one made is the first handed out.
  EXPECT_EQ(used->Name(), "RewardItem_1");
  pools.RecycleAll(PoolType::RewardItem);
  engine->Frame();
  EXPECT_FALSE(used);

  pools.Recycle(PoolType::RewardItem, *pools.Spawn(PoolType::RewardItem, road));
  // The recycled copy, number 2, is still a child of the road and dies with it. The pool has to
  // pass over it and make number 3.
  road.Destroy();
  engine->Frame();
  EXPECT_EQ(pools.Spawn(PoolType::RewardItem, Scene::Create("Other"))->Name(), "RewardItem_3");
}

TEST_F(RunTest, AMissingResourceIsLoggedAndLookedForAgain) {
  auto& cache = ResourcePool::Instance();
  EXPECT_EQ(cache.GetPosConfig("Late"), nullptr);
  EXPECT_TRUE(host.TakeError("Late this PositionDefine doesn't exit"));
  // The failed lookup must not be cached, or the file would stay missing after it appears.
  host.resources.Override("Config/PathConfig/Late.json", R"({"PosDefineModelList": [[1, 2.5]]})");
  EXPECT_THAT(cache.GetPosConfig("Late")->PosDefineModelList, testing::ElementsAre(Vec2(1, 2.5)));
  // Equal pointers show that a found file is loaded once.
  EXPECT_EQ(cache.GetPosConfig("Late"), cache.GetPosConfig("Late"));

  EXPECT_EQ(cache.GetPrefab("Nothing", false), nullptr);
  EXPECT_TRUE(host.TakeError("Windows/ItemPrefab/Nothing this prefab doesn't exit"));
  EXPECT_TRUE(host.TakeError("Windows/ItemPrefab/Nothingreturn null"));
}

}  // namespace
}  // namespace seafront

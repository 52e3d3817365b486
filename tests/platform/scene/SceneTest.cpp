/*
 * Drives the engine frame by frame and checks what the scene runs and in which order. Witness
 * writes its hooks into a journal shared through Runtime, and Worker counts the steps of its
 * routines. Nodes that are destroyed, queued calls and waiting routines move on only inside Frame,
 * so each test sets up a state, runs some frames and then looks.
 */
#include "platform/scene/Scene.h"

#include <thread>

#include "platform/base/Error.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Empties the journal as it reads it, so each check sees just the lines added since the last one.
Journal TakeJournal() { return std::exchange(Runtime::Get<Journal>(), {}); }
void Note(std::string line) { Runtime::Get<Journal>().push_back(std::move(line)); }

class Witness : public Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  // A handler takes the place of the journal line, so such a witness leaves no "update" behind.
  void Update() override { onUpdate ? onUpdate() : Note("update"); }
  void Animate() override { Note("animate"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { onDestroy ? onDestroy() : Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }
};

class Worker : public Component {
 public:
  Routine Count(int times, float pause) {
    for (int i = 0; i < times; ++i) {
      // Counts before it waits, so the first step happens within StartRoutine itself.
      ++count;
      co_await Seconds(pause);
    }
  }
  // After the start the count is 1, after one frame 2. The next frame ends the first Count, passes
  // through the empty one without waiting and adds 10, which makes 12. The error raised in Fail
  // then ends this routine too, so -1 is never set.
  Routine CountTwice() {
    co_await Count(2, 0);
    co_await Count(0, 0);
    count += 10;
    co_await Fail();
    count = -1;
  }
  Routine Fail() {
    co_await NextFrame();
    Raise("broken routine");
  }
  Routine StopSelf() {
    co_await NextFrame();
    // Stopping does not cut off the code that is running: the next line still counts, and the
    // routine ends at the wait after it.
    StopAllRoutines();
    ++count;
    co_await NextFrame();
    ++count;
  }

  int count = 0;
};

class SceneTest : public RunTest {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
};

TEST_F(SceneTest, HooksRunInTheFramesOrder) {
  Node& node = Scene::Create("A");
  // Switched off before the component is added, which holds Awake back until the node becomes
  // active.
  node.SetActive(false);
  auto& witness = node.Add<Witness>();
  Frames(1);
  EXPECT_THAT(TakeJournal(), IsEmpty());

  node.SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("awake", "enable"));
  witness.Delay(0, [] { Note("call"); });
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("start", "update", "call", "animate"));

  node.SetActive(false);
  node.SetActive(true);
  // Frame time of 0.04 seconds yields two fixed steps, both ahead of Update. Start does not come
  // again after the node is switched back on.
  engine->Frame(0.04F);
  EXPECT_THAT(TakeJournal(), ElementsAre("disable", "enable", "fixed", "fixed", "update", "animate"));
  engine->Quit();
  EXPECT_THAT(TakeJournal(), ElementsAre("quit"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndEmptiesReferences) {
  Node& parent = Scene::Create("Parent");
  const Ref<Witness> child = parent.AddChild("Child").Add<Witness>();
  const Ref<Node> other = Scene::Create("Other");
  // Destroys another node in the middle of the destruction at the frame's end; that node must go
  // in the same frame.
  child->onDestroy = [&] { other->Destroy(); };
  child->Delay(0.1F, [] { ADD_FAILURE() << "a call outlived its owner"; });

  parent.Destroy();
  // Destroy only marks the node, so the reference holds until the frame is over.
  EXPECT_TRUE(child);
  Frames(1);
  EXPECT_FALSE(child);
  EXPECT_FALSE(other);
  EXPECT_THROW(child->Object(), std::runtime_error);
  Frames(10);
  // Ten frames outlast the 0.1 seconds, and the waiting call must have gone with its owner.
  EXPECT_EQ(Scene::Current().JobCount(), 0U);
}

TEST_F(SceneTest, AnErrorIsLoggedWithItsObjectAndTheFrameGoesOn) {
  Scene::Create("Top").AddChild("Bad").Add<Witness>().onUpdate = [] { Raise("broken hook"); };
  // Comes after the failing node, so its update shows that the error did not end the frame.
  Scene::Create("Good").Add<Witness>();
  Frames(1);
  EXPECT_TRUE(host.TakeError("Top/Bad: broken hook"));
  EXPECT_THAT(TakeJournal(), testing::Contains("update"));
}

TEST_F(SceneTest, SearchesSeeActiveObjectsOnly) {
  Node& hidden = Scene::Create("Top").AddChild("Same");
  Node& shown = Scene::Create("Second").AddChild("Same");
  hidden.SetTag("Mark");
  EXPECT_EQ(Scene::FindWithTag("Mark"), &hidden);
  // Switching off the parent is enough to hide the child, and the search by name moves on to the
  // second node.
  hidden.Parent()->SetActive(false);
  EXPECT_EQ(Scene::Find("Same"), &shown);
  EXPECT_EQ(Scene::Find("Second/Same"), &shown);
  EXPECT_EQ(Scene::Find("Top/Same"), nullptr);
  EXPECT_EQ(Scene::FindWithTag("Mark"), nullptr);
}

TEST_F(SceneTest, UnloadingKeepsPersistentTrees) {
  const Ref<Node> kept = Scene::Create("Kept");
  const Ref<Node> lost = Scene::Create("Lost");
  // Marking a child keeps the whole tree, root included.
  kept->AddChild("Child").SetPersistent();
  Scene::Current().Unload();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

TEST_F(SceneTest, WorldPositionsFollowScaleRotationAndMirroring) {
  Node& parent = Scene::Create("Parent");
  parent.SetPosition({10, 0});
  parent.SetScale({-2, 2});
  parent.SetRotation(90);
  Node& child = parent.AddChild("Child");
  child.SetPosition({1, 0});
  // Scaling turns (1, 0) into (-2, 0), the quarter turn into (0, -2), and the parent's place into
  // (10, -2). The way back takes (4, 0) to (-6, 0), then (0, 6), then (0, 3).
  EXPECT_LT(Distance(child.WorldPosition(), {10, -2}), 1e-5);
  child.SetWorldPosition({4, 0});
  EXPECT_LT(Distance(child.Position(), {0, 3}), 1e-5);
}

TEST_F(SceneTest, RoutinesStartAtOnceAndStopWithTheirObjectWhileCallsGoOn) {
  auto& worker = Scene::Create("A").Add<Worker>();
  worker.StartRoutine(worker.Count(100, 0.001F));
  EXPECT_EQ(worker.count, 1);
  Frames(3);
  // The pause is shorter than a frame, yet there is one step a frame: 1 at the start and 3 after
  // it.
  EXPECT_EQ(worker.count, 4) << "at most once a frame";

  int calls = 0;
  Job repeating = worker.Repeat(1, 0.5F, [&] { ++calls; });
  worker.Object().SetActive(false);
  // An inactive object refuses the routine before its first step, so the count stays at 4.
  EXPECT_FALSE(worker.StartRoutine(worker.Count(1, 0)).IsRunning());
  Frames(59);
  EXPECT_EQ(calls, 0);
  Frames(61);
  // At sixty frames a second, 120 frames make two seconds, with calls at 1, 1.5 and 2.
  EXPECT_EQ(calls, 3);

  repeating.Stop();
  worker.Object().SetActive(true);
  Frames(60);
  // Switching the object on again does not revive the stopped routine.
  EXPECT_EQ(worker.count, 4);
  EXPECT_EQ(calls, 3);
}

TEST_F(SceneTest, RoutinesNestFailAndStopThemselves) {
  auto& nesting = Scene::Create("Nesting").Add<Worker>();
  auto& stopping = Scene::Create("Stopping").Add<Worker>();
  nesting.StartRoutine(nesting.CountTwice());
  stopping.StartRoutine(stopping.StopSelf());
  Frames(2);
  EXPECT_EQ(nesting.count, 12);
  Frames(5);
  EXPECT_TRUE(host.TakeError("Nesting: broken routine"));
  EXPECT_EQ(nesting.count, 12);
  EXPECT_EQ(stopping.count, 1);
}

TEST_F(SceneTest, WorkFromAnotherThreadRunsOnTheFrameLoop) {
  auto& queue = Scene::Create("Queue").Add<MainThreadDispatcher>();
  std::thread::id ranOn;
  // Joining makes sure the work is queued before the frame that must run it.
  std::thread([&] { queue.Enqueue([&] { ranOn = std::this_thread::get_id(); }); }).join();
  Frames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace seafront

/*
 * Checks how nodes and components live and die: the order of lifecycle callbacks, scene changes,
 * and the node tree's paths and transforms. Journal components write their callbacks into a list
 * owned by the test, which compares it with the expected sequence. Destruction and scene loads are
 * requested first and completed while frames advance, so the tests call AdvanceFrames between a
 * request and its full effect. Each test builds its own Runtime.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/single_instance.h"

namespace engine {
namespace {

// Writes each callback it receives into a shared journal, which outlives it.
class Journal : public Component {
 public:
  explicit Journal(std::vector<std::string>& out) : out_(out) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  int fixedSteps = 0;

 private:
  void Note(const char* what) { out_.push_back(node().name + "." + what); }
  std::vector<std::string>& out_;
};

TEST(Lifecycle, CallbacksComeInTheirOrder) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  Node& node = runtime.scenes().root().AddChild("A");
  node.AddComponent<Journal>(log);
  // AddComponent itself runs Awake and OnEnable on an active node; Start waits for the first
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  runtime.AdvanceFrames(2);
  node.SetActive(false);
  runtime.AdvanceFrames(1);
  node.SetActive(true);
  Destroy(node);
  EXPECT_NE(runtime.scenes().Find("A"), &node) << "a node marked for destruction is not found";
  runtime.AdvanceFrames(1);
  // The inactive frame adds no Update, reactivating repeats OnEnable without a second Awake or
  // Start, and a destroyed node gets no Update in its last frame.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update", "A.OnDisable",
                                           "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
  EXPECT_EQ(runtime.scenes().root().childCount(), 0u);
}

TEST(Lifecycle, AnInactiveNodeAwakesOnlyWhenItFirstBecomesActive) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  Node& parent = runtime.scenes().root().AddChild("P");
  parent.SetActive(false);
  parent.AddChild("C").AddComponent<Journal>(log);
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  runtime.AdvanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.Update"}));
}

TEST(Lifecycle, FixedUpdateRunsEveryFiftiethOfASecondOfScaledTime) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  auto& journal = runtime.scenes().root().AddChild("A").AddComponent<Journal>(log);
  runtime.Advance(1);
  EXPECT_EQ(journal.fixedSteps, 50);
  runtime.SetTimeScale(0.5f);
  runtime.Advance(1);
  // A real second at half speed is 0.5 s of scaled time, which adds 25 steps to the 50.
  EXPECT_EQ(journal.fixedSteps, 75);
}

TEST(Lifecycle, AComponentDestroyedAloneLeavesItsNode) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  Node& node = runtime.scenes().root().AddChild("A");
  auto& journal = node.AddComponent<Journal>(log);
  // No frame has run yet, so Update must never be called. GetComponent stops finding the component
  // at once; the frame below clears it from the node's list.
  Destroy(journal);
  EXPECT_EQ(node.GetComponent<Journal>(), nullptr);
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(node.components().empty());
  EXPECT_EQ(log.back(), "A.OnDestroy");
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Update"), 0);
}

// Keeps a single holder across scene loads. The first to awake claims the slot and moves its node
// out of the scene; a later one fails to claim it and destroys its own node.
class Survivor : public Component, public SingleInstance<Survivor> {
 public:
  void Awake() override {
    if (!ClaimInstance(this)) {
      Destroy(node());
      // Without this return the rejected node would go on to DontDestroyOnLoad and be kept with
      // the survivors.
      return;
    }
    DontDestroyOnLoad(node());
  }
};

TEST(Scenes, ASceneChangeKeepsSurvivorsAndDestroysTheRest) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  int built = 0;
  auto build = [&](Node& root) {
    ++built;
    root.AddChild("Board").AddComponent<Journal>(log);
    root.AddChild("Manager").AddComponent<Survivor>();  // each scene brings one
  };
  runtime.scenes().Register("First", build);
  runtime.scenes().Register("Second", build);
  runtime.scenes().LoadScene("First");
  runtime.AdvanceFrames(1);
  Survivor* first = Survivor::instance;
  ASSERT_NE(first, nullptr);
  // Ref turns false once its node is destroyed, which a plain pointer could not tell.
  Ref<Node> oldBoard = runtime.scenes().Find("Board");
  ASSERT_TRUE(oldBoard);
  log.clear();

  runtime.scenes().LoadScene("Second");
  runtime.AdvanceFrames(2);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "Second");
  EXPECT_FALSE(oldBoard) << "the old scene's nodes are gone";
  ASSERT_GE(log.size(), 5u);
  // The load waits until the frame's updates are done: the old board still gets Start and Update,
  // then is torn down, and the new board awakes last.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
            (std::vector<std::string>{"Board.Start", "Board.Update", "Board.OnDisable", "Board.OnDestroy", "Board.Awake"}))
      << "the old board goes before the new one is built";
  EXPECT_EQ(Survivor::instance, first) << "the survivor kept its slot; the newcomer left";
  // The first manager alone lives here; the new scene's root has none, because the newcomer
  // destroyed itself.
  EXPECT_EQ(runtime.scenes().persistentRoot().childCount(), 1u);
  EXPECT_EQ(runtime.scenes().root().Find("Manager"), nullptr);
  EXPECT_NE(runtime.scenes().Find("Board"), nullptr);

  Destroy(first->node());
  runtime.AdvanceFrames(1);
  EXPECT_EQ(Survivor::instance, nullptr) << "the slot clears when its holder goes";
}

TEST(Scenes, AsyncLoadBuildsAFrameLaterThenCallsBack) {
  Runtime runtime;
  bool called = false;
  runtime.scenes().Register("Menu", [](Node& root) { root.AddChild("Title"); });
  auto status = runtime.scenes().LoadSceneAsync("Menu", [&] { called = true; });
  // The first frame leaves the scene unbuilt; building, isDone and the callback all come with the
  // second.
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(status->isDone);
  EXPECT_EQ(runtime.scenes().Find("Title"), nullptr);
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(status->isDone);
  EXPECT_TRUE(called);
  EXPECT_NE(runtime.scenes().Find("Title"), nullptr);
}

TEST(Scenes, UnknownSceneNamesAreRefused) {
  Runtime runtime;
  EXPECT_THROW(runtime.scenes().LoadScene("Nowhere"), std::invalid_argument);
  EXPECT_THROW(runtime.scenes().LoadSceneAsync("Nowhere"), std::invalid_argument);
}

TEST(Nodes, ReparentingKeepsTheWorldPlaceAndFindFollowsPaths) {
  Runtime runtime;
  Node& a = runtime.scenes().root().AddChild("A");
  a.localPosition = {100, 50, 0};
  a.localScale = {2, 2, 1};
  a.rotationZ = 90;
  Node& b = a.AddChild("B");
  b.localPosition = {10, 0, 0};
  Node& c = runtime.scenes().root().AddChild("C");
  c.localPosition = {-20, 0, 0};
  Vec3 before = b.worldPosition();
  EXPECT_NEAR(before.x, 100, 1e-4);
  // B's (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved by (100, 50),
  // which gives (100, 70).
  EXPECT_NEAR(before.y, 70, 1e-4);
  b.SetParent(c);
  Vec3 after = b.worldPosition();
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
  // C is unscaled, so B must take over A's factor of 2 in its own scale to look the same.
  EXPECT_NEAR(b.lossyScale().x, 2, 1e-5);
  EXPECT_EQ(runtime.scenes().Find("C/B"), &b);
  EXPECT_EQ(runtime.scenes().Find("A/B"), nullptr);
  // B is already a child of C, so this would close a loop in the tree.
  EXPECT_THROW(c.SetParent(b), std::invalid_argument);
}

}  // namespace
}  // namespace engine

/*
 * Runs small visual effects on a hand-driven clock and checks scale, rotation, position, colour or
 * visibility at chosen moments. Each test passes Open a builder that fills an otherwise empty
 * canvas and keeps raw pointers to the nodes it will watch. Open loads that scene and runs one
 * frame; the test then advances time in steps that add up, so a check depends on all the steps
 * before it. Global state such as the game mode, the edition or the random seed is set before
 * Open, so the components start with it.
 */
#include <cmath>
#include <functional>

#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "effects/CloudScript.h"
#include "effects/EditionLooks.h"
#include "effects/FrameZoom.h"
#include "effects/IdleMotions.h"
#include "effects/ParticleBurst.h"
#include "effects/ParticleScripts.h"
#include "effects/ScalePops.h"
#include "effects/TextFade.h"
#include "engine/ui/camera.h"
#include "engine/ui/text.h"
#include "engine/util/random.h"
#include "story/StoryTeller.h"
#include "tests/support/fresh_device_test.h"

namespace tarvix::testing {
namespace {

// One screen whose canvas the test fills; the clock then runs on the test's word.
class EffectsTest : public FreshDeviceTest {
 protected:
  EffectsTest() : FreshDeviceTest(3) {
    // The empty story list is written before Game() is called, so it is already in place for
    // whatever the game loads.
    WriteContent("story/StoryJson.json", "[]");
    Game();
  }
  engine::Node& Open(std::function<void(engine::Node&)> build) {
    engine::Node* canvasNode = nullptr;
    // The builder captures this call's locals by reference, so it may run only until Open returns.
    // LoadScene below runs it in time, and a further Open registers a fresh one under the same
    // name.
    runtime.scenes().Register("Screen", [&](engine::Node& root) {
      engine::Node& canvas = root.AddChild("Canvas");
      canvas.AddComponent<engine::Canvas>();
      build(canvas);
      canvasNode = &canvas;
    });
    runtime.scenes().LoadScene("Screen");
    runtime.AdvanceFrames(1);
    return *canvasNode;
  }
};

TEST_F(EffectsTest, APopupShownTwicePopsInTwiceFromAHundredth) {
  engine::Node* card = nullptr;
  Open([&card](engine::Node& canvas) {
    card = &canvas.AddChild("Card");
    card->AddComponent<PopupAnimation>();
    card->SetActive(false);
  });
  // The second round shows that the pop starts over on each activation. The scale is checked
  // before any frame runs, so SetActive itself must set 0.01; otherwise the card could flash at
  // full size.
  for (int show = 0; show < 2; ++show) {
    card->SetActive(true);
    EXPECT_FLOAT_EQ(card->localScale.x, 0.01f) << show;
    runtime.Advance(0.1);
    EXPECT_GT(card->localScale.x, 0.35f) << "out-cubic is quick at first (linear would be under 0.25)";
    runtime.Advance(0.45);
    EXPECT_FLOAT_EQ(card->localScale.x, 1) << show;
    card->SetActive(false);
  }
}

TEST_F(EffectsTest, AnExpandingWidgetDipsToATenthOfItsOwnScaleAndBouncesBack) {
  engine::Node* badge = nullptr;
  Open([&badge](engine::Node& canvas) {
    badge = &canvas.AddChild("Badge");
    // The scale of 2 tells a dip relative to the widget's own scale from a fixed one: a tenth is
    // 0.2 here, and the bounce has to end at 2, not 1.
    badge->localScale = {2, 2, 1};
    badge->AddComponent<ExpandAnimation>();
    badge->SetActive(false);
  });
  badge->SetActive(true);
  runtime.Advance(0.11);
  EXPECT_NEAR(badge->localScale.x, 0.2f, 0.05f);
  runtime.Advance(0.85);
  EXPECT_FLOAT_EQ(badge->localScale.x, 2);
}

TEST_F(EffectsTest, ACaptionFadesOutAgainOnlyUnderAStoryEpisode) {
  engine::Text* caption = nullptr;
  Open([&caption](engine::Node& canvas) {
    // The caption asks StoryTeller::instance about a running episode, so one is built even for the
    // part where no episode is active.
    BuildStoryTeller(canvas);
    caption = &canvas.AddChild("Caption").AddComponent<engine::Text>("فصل");
    caption->color.a = 0;
    caption->node().AddComponent<TextFade>().delay = 0.5f;
  });
  TextFade& fade = *caption->GetComponent<TextFade>();

  fade.FadeIn();
  runtime.Advance(0.5);
  EXPECT_LT(caption->color.a, 0.05f);  // its delay first
  // The delay of 0.5 s and a fade of 2 s end at 2.5 s, so 2.55 s is just past full opacity.
  runtime.Advance(2.05);
  EXPECT_FLOAT_EQ(caption->color.a, 1);
  runtime.Advance(10);
  EXPECT_FLOAT_EQ(caption->color.a, 1) << "no episode on screen: the caption stays";

  caption->color.a = 0;
  StoryTeller::instance->isActive = true;
  fade.FadeIn();
  runtime.Advance(2.55);
  EXPECT_FLOAT_EQ(caption->color.a, 1);
  // Counted from FadeIn, the caption is full from 2.5 to 6.5 s and fades out until 8.5 s. The
  // checks fall at 6.45 s (still full), 7.55 s (about halfway) and 8.55 s (gone).
  runtime.Advance(3.9);
  EXPECT_FLOAT_EQ(caption->color.a, 1) << "4 s fully shown";
  runtime.Advance(1.1);
  EXPECT_GT(caption->color.a, 0.05f) << "then out over 2 s";
  EXPECT_LT(caption->color.a, 0.95f);
  runtime.Advance(1.0);
  EXPECT_FLOAT_EQ(caption->color.a, 0);

  // Cleared at once, and the pending fade-out no longer runs.
  fade.FadeIn();
  // Three seconds is inside the fully shown stretch, when the fade-out is still waiting to start.
  runtime.Advance(3);
  fade.DisappearText();
  runtime.Advance(0.05);
  EXPECT_FLOAT_EQ(caption->color.a, 0);
  StoryTeller::instance->isActive = false;
}

TEST_F(EffectsTest, ADistractingButtonWigglesOneSecondInAndEveryFiveSeconds) {
  engine::Node* button = nullptr;
  Open([&button](engine::Node& canvas) { (button = &canvas.AddChild("Play"))->AddComponent<DistractButton>(); });
  runtime.Advance(0.95);
  EXPECT_FLOAT_EQ(button->rotationZ, 0);
  float widest = 0;
  // Sixty frames are one second, from 0.95 to 1.95 s, which covers the first wiggle. The rotation
  // swings both ways, so the widest absolute angle is kept; a single sample could hit a zero
  // crossing.
  for (int frame = 0; frame < 60; ++frame) {
    runtime.AdvanceFrames(1);
    widest = std::max(widest, std::abs(button->rotationZ));
  }
  EXPECT_NEAR(widest, 4, 0.5f);
  runtime.Advance(1);
  EXPECT_NEAR(button->rotationZ, 0, 0.01f);
  runtime.Advance(3.2);  // six seconds in: the second wiggle
  EXPECT_GT(std::abs(button->rotationZ), 0.5f);
}

TEST_F(EffectsTest, HelpButtonsRestTenSecondsThenShakeInPlace) {
  engine::Node* hint = nullptr;
  Open([&hint](engine::Node& canvas) {
    hint = &canvas.AddChild("Hint");
    hint->localPosition = {300, -700, 0};
    // The delay of 1 s comes on top of the ten seconds of rest, so the first shake is due at 11 s.
    // The checks at 10.9, 11.4 and 13 s fall before, during and after it. The off-centre position
    // shows that the shake moves around the node's own place and returns there exactly.
    hint->AddComponent<HelpButtonsAnimation>().delay = 1;
  });
  runtime.Advance(10.9);
  EXPECT_EQ(hint->localPosition, (engine::Vec3{300, -700, 0}));
  runtime.Advance(0.5);
  EXPECT_NE(hint->localPosition, (engine::Vec3{300, -700, 0}));
  runtime.Advance(1.6);
  EXPECT_EQ(hint->localPosition, (engine::Vec3{300, -700, 0}));
}

TEST_F(EffectsTest, TheSpinAndPopCycleKeepsComingBack) {
  engine::Node* icon = nullptr;
  Open([&icon](engine::Node& canvas) {
    icon = &canvas.AddChild("Icon");
    icon->localScale = {0, 0, 1};
    icon->AddComponent<WaitAndPlayAnimation>();
  });
  int grown = 0;
  bool wasSmall = true;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    runtime.AdvanceFrames(1);
    if (wasSmall && icon->localScale.x > 0.99f) ++grown;
    // Two thresholds keep one growth from being counted twice: after passing 0.99 the icon must
    // fall below 0.01 before it counts again, and values in between leave the flag as it was.
    wasSmall = icon->localScale.x < 0.01f ? true : (icon->localScale.x > 0.99f ? false : wasSmall);
  }
  EXPECT_GE(grown, 3) << "40 s hold at least three cycles of 8 to 10 s";
}

TEST_F(EffectsTest, AnIdleCycleLeavesTheGamesDrawsAlone) {
  // However long a screen with an idle cycle stays open, a seed still deals the same next level.
  engine::Random::Seed(7);
  const float dealt = engine::Random::Value();
  // Seeding again rewinds the sequence, so the draw after 30 s must equal the first one. A single
  // draw by the idle cycle from this shared generator would shift it.
  engine::Random::Seed(7);
  Open([](engine::Node& canvas) { canvas.AddChild("Icon").AddComponent<WaitAndPlayAnimation>(); });
  runtime.Advance(30);
  EXPECT_EQ(engine::Random::Value(), dealt);
}

TEST_F(EffectsTest, TheFrameZoomOpensAndClosesAndIsAbsentInBonza) {
  for (GameplayModes mode : {GameplayModes::DonutMode_1, GameplayModes::BonzaMode}) {
    // The mode is chosen before the scene is built, because the zoom decides at its start whether
    // to hide its own node.
    Game().selectedMode = mode;
    FrameZoom* zoom = nullptr;
    Open([&zoom](engine::Node& canvas) {
      zoom = &canvas.AddChild("Frame").AddComponent<FrameZoom>();
      zoom->ZoomedFrame = &canvas.AddChild("Zoomed");
      zoom->transparentPanel = &canvas.AddChild("Dim");
      zoom->ZoomedFrame->SetActive(false);
      zoom->transparentPanel->SetActive(false);
    });
    runtime.AdvanceFrames(1);
    const bool bonza = mode == GameplayModes::BonzaMode;
    EXPECT_EQ(zoom->node().activeSelf(), !bonza);
    if (bonza) continue;
    zoom->ZoomFrame();
    EXPECT_TRUE(zoom->ZoomedFrame->activeSelf() && zoom->transparentPanel->activeSelf());
    zoom->ExitZoom();
    EXPECT_FALSE(zoom->ZoomedFrame->activeSelf() || zoom->transparentPanel->activeSelf());
  }
}

TEST_F(EffectsTest, EditionLooksFollowTheStoredEdition) {
  for (bool english : {false, true}) {
    InitialDataWebServices::result.isEng = english;
    VisibleState *persianOnly = nullptr, *englishOnly = nullptr;
    engine::Text* caption = nullptr;
    Open([&](engine::Node& canvas) {
      persianOnly = &canvas.AddChild("Fa").AddComponent<VisibleState>();
      englishOnly = &canvas.AddChild("En").AddComponent<VisibleState>();
      englishOnly->isEn = true;
      caption = &canvas.AddChild("Caption").AddComponent<engine::Text>("Play");
      // The English font differs from the caption's default, so the check can tell whether the
      // switch took place.
      caption->node().AddComponent<FontState>().fontEn = "Vazirmatn-Bold";
    });
    runtime.AdvanceFrames(1);
    EXPECT_EQ(persianOnly->node().activeSelf(), !english);
    EXPECT_EQ(englishOnly->node().activeSelf(), english);
    EXPECT_EQ(caption->font, english ? "Vazirmatn-Bold" : "Vazirmatn-Regular");
  }
}

TEST_F(EffectsTest, ACloudReachingTheEdgeGoesBackToTheSpawnerKeepingItsHeight) {
  engine::Node* cloud = nullptr;
  Open([&cloud](engine::Node& canvas) {
    cloud = &canvas.AddChild("Cloud");
    cloud->tag = "Cloud";
    cloud->size = {100, 50};
    cloud->localPosition = {-400, 300, 0};
    cloud->AddComponent<CloudDrift>().speed = -100;
    engine::Node& edge = canvas.AddChild("Edge");
    edge.size = {20, 1920};
    edge.localPosition = {-500, 0, 0};
    edge.AddComponent<CloudScript>().cloudSpawnerPosition = {600, -50, 0};
  });
  // The cloud's left side starts at -450 and the edge's right side is at -490, so at 100 units a
  // second they meet after 0.4 s. At 0.3 s the cloud is still drifting near -430; at 0.8 s it has
  // jumped to 600 and drifted back to about 560.
  runtime.Advance(0.3);
  EXPECT_LT(cloud->localPosition.x, -420);
  runtime.Advance(0.5);
  EXPECT_GT(cloud->localPosition.x, 500);
  // The spawner's y is -50, so a height of 300 shows that only x and depth are taken from the
  // jump.
  EXPECT_FLOAT_EQ(cloud->localPosition.y, 300);
  EXPECT_FLOAT_EQ(cloud->worldPosition().z, CloudScript::kCloudDepth);
}

TEST_F(EffectsTest, EveryNamedBurstPlaysItsOwnPieces) {
  ParticleScripts* particles = nullptr;
  Open([&particles](engine::Node& canvas) { particles = &BuildParticles(canvas); });
  for (particleNames name : {particleNames::fireworkOrange, particleNames::MagicPoof, particleNames::Confetti,
                             particleNames::Confetti_vertical}) {
    // The enum value is the index into particles, so the order of the names and of the array must
    // agree.
    ParticleBurst* burst = particles->particles[static_cast<std::size_t>(name)];
    ASSERT_NE(burst, nullptr) << static_cast<int>(name);
    // The clock stands still between the two counts, so the difference is exactly the pieces this
    // call added.
    const std::size_t before = burst->node().childCount();
    particles->SimulateParticle(name);
    EXPECT_EQ(burst->node().childCount(), before + static_cast<std::size_t>(burst->count)) << static_cast<int>(name);
  }
  // The falling confetti starts at the top edge and comes down.
  ParticleBurst& rain = *particles->particles[static_cast<std::size_t>(particleNames::Confetti_vertical)];
  runtime.Advance(0.5);
  for (const auto& piece : rain.node().children()) EXPECT_LT(piece->worldPosition().y, rain.node().worldPosition().y);
}

}  // namespace
}  // namespace tarvix::testing

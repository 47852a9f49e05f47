/*
 * Plays episodes from the fixture's two-episode story and follows them from title card to speech
 * bubbles to the end. CheckForStory decides whether the next episode is due, ShowEpisode starts
 * one directly, and the next button moves through its lines. The story player mutes the level's
 * music while an episode runs, so the tests watch that mute flag along with the panels. The last
 * test does the same inside the full word-connect screen.
 */
#include "Level_Scripts/LevelSelectManager.h"
#include "cookie/CookieGameplayScripts.h"
#include "cookie/CookieModeScreen.h"
#include "engine/audio/audio_backend.h"
#include "engine/text/persian.h"
#include "progression_fixture.h"
#include "story/StoryTeller.h"

namespace tarvix::testing {
namespace {

class StoryTellerTest : public ProgressionTest {
 protected:
  // Builds the scene on the first call only; later calls return the same player. It is given an
  // audio source of its own to mute, standing in for a level's music.
  StoryTeller& Teller() {
    if (StoryTeller::instance == nullptr)
      OpenScene("CookieMode", [](engine::Node& canvas) {
        StoryTeller& teller = BuildStoryTeller(canvas);
        teller.levelMusic = &canvas.AddComponent<engine::AudioSource>();
      });
    return *StoryTeller::instance;
  }
  // Returns a copy of the calls recorded so far, so it has to be called again to see later sounds.
  std::vector<engine::NullAudioBackend::Call> Calls() {
    return static_cast<engine::NullAudioBackend&>(runtime.audio().backend()).calls;
  }
};

TEST_F(StoryTellerTest, TheNewestEighthLevelTellsTheNextEpisode) {
  // Levels 0 to 6 are done, which makes level 7 the newest and the eighth in the count.
  CompleteCookieLevels(7);
  StoryTeller& teller = Teller();
  teller.CheckForStory(7);
  ASSERT_TRUE(teller.isActive);
  EXPECT_TRUE(teller.isCurrentLevel);
  EXPECT_TRUE(teller.levelMusic->mute());
  EXPECT_EQ(teller.titleText->text, engine::PersianDisplay("قسمت 1 \nآغاز"));
  EXPECT_EQ(teller.placeText->text, engine::PersianDisplay("کافه"));
  // The episode's Time is "none", which shows as no text at all.
  EXPECT_TRUE(teller.timeText->text.empty());
  EXPECT_FALSE(teller.speechBubble->activeSelf());

  runtime.Advance(1.6);  // the title card
  ASSERT_TRUE(teller.speechBubble->activeSelf());
  EXPECT_EQ(teller.bubbleText->text, engine::PersianDisplay("سلام\nخوش آمدی"));
  EXPECT_TRUE(teller.slotImages[0]->node().parent()->activeSelf());
  EXPECT_EQ(teller.slotImages[0]->picture, "story_maziyar_Happy");
  EXPECT_FALSE(teller.slotImages[0]->enabled());  // no such picture in this content folder
  EXPECT_EQ(teller.slotNames[0]->text, engine::PersianDisplay("مازیار"));
  const auto bubblePicture = [&teller] { return teller.speechBubble->GetComponent<engine::Image>()->picture; };
  EXPECT_EQ(bubblePicture(), "bubble_l");  // its tail towards the speaker

  teller.nextButton->Click();
  // The second line has LMR 2, the right slot, so the left speaker is hidden and the bubble's tail
  // changes side.
  EXPECT_FALSE(teller.slotImages[0]->node().parent()->activeSelf());
  EXPECT_TRUE(teller.slotImages[2]->node().parent()->activeSelf());
  EXPECT_EQ(bubblePicture(), "bubble_r");
  teller.nextButton->Click();
  EXPECT_FALSE(teller.isActive);
  EXPECT_FALSE(teller.levelMusic->mute());
  EXPECT_TRUE(teller.isCurrentLevel);  // until the level is finished
  // Reading to the end does not move the stored progress on.
  EXPECT_EQ(Prefs::Get(keys::currentEpisode), 0);
}

TEST_F(StoryTellerTest, NothingPlaysOnAReplayOrOffTheEighthLevels) {
  // With 8 levels done, level 7 is a replay. With 6 done, level 6 is the newest but not an eighth
  // one. Each case fails one half of the rule.
  CompleteCookieLevels(8);
  StoryTeller& teller = Teller();
  teller.CheckForStory(7);
  EXPECT_FALSE(teller.isActive);
  CompleteCookieLevels(6);
  teller.CheckForStory(6);
  EXPECT_FALSE(teller.isActive);
}

TEST_F(StoryTellerTest, AfterTheLastEpisodeNothingPlaysAndTheMusicStays) {
  // The fixture's episodes are numbered 0 and 1, so there is no episode 2 to tell, although level
  // 15 is both newest and due.
  Prefs::Set(keys::currentEpisode, 2);
  CompleteCookieLevels(15);
  StoryTeller& teller = Teller();
  teller.CheckForStory(15);
  EXPECT_FALSE(teller.isActive);
  EXPECT_FALSE(teller.levelMusic->mute());
}

TEST_F(StoryTellerTest, LinesPlayTheirSoundEffectOnly) {
  StoryTeller& teller = Teller();
  teller.ShowEpisode(0);
  runtime.Advance(1.6);
  auto played = [&](std::string_view clip) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& call : Calls()) count += call.clip == clip;
    return count;
  };
  EXPECT_EQ(played("story_doorbell"), 1);
  teller.nextButton->Click();
  // The second line's SFX is "none", so the doorbell count stays at 1. skipDialog stands at 2
  // after a single tap, by which time two lines have been shown.
  EXPECT_EQ(played("story_doorbell"), 1);
  EXPECT_EQ(played("skipDialog"), 2);
}

TEST_F(StoryTellerTest, AnEpisodeWithoutLinesClosesOnTheFirstTap) {
  StoryTeller& teller = Teller();
  teller.ShowEpisode(1);
  teller.nextButton->Click();  // still on the title card: the tap does nothing yet
  EXPECT_TRUE(teller.isActive);
  runtime.Advance(1.6);
  EXPECT_TRUE(teller.isActive);
  teller.nextButton->Click();
  EXPECT_FALSE(teller.isActive);
}

// The word-connect screen lends the story player its music.
class StoryOverWordConnectTest : public ProgressionTest {
 protected:
  // The selected level number outlives the scene, so it is set back to 0 for whichever test runs
  // next.
  ~StoryOverWordConnectTest() override { SelectedCookieLevelNumber() = 0; }
  // Taps do nothing while the title card is up. Without the wait, the loop would tap forever,
  // since no time passes inside it.
  void CloseEpisode(StoryTeller& teller) {
    runtime.Advance(1.6);  // the title card
    while (teller.isActive) teller.nextButton->Click();
  }
};

TEST_F(StoryOverWordConnectTest, TheLevelsMusicIsSilentWhileItsEpisodePlays) {
  // Nothing calls CheckForStory here: the screen opens on level 7 and must start the episode
  // itself.
  CompleteCookieLevels(7);
  Game();
  runtime.scenes().Register(kCookieModeScene, BuildCookieMode);
  runtime.scenes().LoadScene(kCookieModeScene);
  runtime.AdvanceFrames(2);
  ASSERT_NE(StoryTeller::instance, nullptr);
  StoryTeller& teller = *StoryTeller::instance;
  engine::AudioSource& music = *CookieGameplayScripts::instance->audioSource;
  ASSERT_TRUE(teller.isActive);
  // The music is muted rather than stopped, so it keeps running under the episode.
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.mute());
  CloseEpisode(teller);
  EXPECT_FALSE(music.mute());

  // The next eighth level, picked from the screen's own level select after the result popup
  // muted the music.
  teller.FinishCurrentEpisode();
  CompleteCookieLevels(15);
  // Music that was already muted must still be heard after the episode, so closing has to unmute
  // it and not restore what it found.
  music.SetMute(true);
  // OpenLevel counts from 1, so 16 is level number 15, the newest after 15 finished levels.
  CookieGameplayScripts::instance->levelSelect->OpenLevel(16);
  ASSERT_TRUE(teller.isActive);
  EXPECT_EQ(teller.currentEpisode, 1);
  EXPECT_TRUE(music.mute());
  CloseEpisode(teller);
  EXPECT_FALSE(music.mute());
}

}  // namespace
}  // namespace tarvix::testing

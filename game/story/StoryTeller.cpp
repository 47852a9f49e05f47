/*
 * Plays a story episode over the level. CheckForStory() and ShowEpisode() both end in Play(),
 * which mutes the level's music and starts the OpenEpisode() coroutine; that shows the title card,
 * then hands control to the next button. Each tap runs ShowNextDialog(), which moves dialogCounter
 * through the lines and calls HideStory() after the last. The saved episode counter moves
 * separately, in FinishCurrentEpisode(), so showing or skipping an episode doesn't advance it.
 */
#include "story/StoryTeller.h"

#include <filesystem>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Menu_Scripts/Edition.h"
#include "effects/TextFade.h"
#include "engine/tween/tweens.h"
#include "engine/util/content.h"
#include "story/StoryRules.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

// The text's node must carry a TextFade, as the result isn't checked; BuildStoryTeller() adds one
// to each title text.
void Vanish(engine::Text& text) { text.GetComponent<TextFade>()->DisappearText(); }

bool PictureExists(const std::string& picture) {
  return std::filesystem::exists(engine::ContentPath("Pictures/" + picture + ".png"));
}

}  // namespace

std::string PortraitPicture(Character character, Pos pose) {
  using dialog_detail::kCharacter;
  using dialog_detail::kPos;
  // The enum values are used directly as indexes, so the name tables must keep the order of the
  // enumerators.
  return "story_" + std::string(kCharacter[static_cast<std::size_t>(character)]) + "_" +
         std::string(kPos[static_cast<std::size_t>(pose)]);
}

engine::AudioClip SoundEffectClip(SFX sfx) {
  if (sfx == SFX::none) return {};
  return {"story_" + std::string(dialog_detail::kSFX[static_cast<std::size_t>(sfx)])};
}

void StoryTeller::Awake() {
  ClaimInstance(this);
  currentEpisode = Prefs::Get(keys::currentEpisode);
}

void StoryTeller::CheckForStory(int levelNumber) {
  if (IsStoryDue(levelNumber, GameManager::instance->IsLastLevel(levelNumber))) ShowCurrentEpisode();
}

void StoryTeller::ShowCurrentEpisode() {
  if (IsEnglishEdition()) return;
  const StoryNode* node = FindEpisode(GameManager::instance->allStory, currentEpisode);
  if (node == nullptr) return;  // every episode has been told
  // Set here and not in ShowEpisode(), so a replay from the list doesn't mark the level being
  // played as one that advances the story.
  isCurrentLevel = true;
  Play(*node);
}

void StoryTeller::ShowEpisode(int episodeNumber) {
  const StoryNode* node = FindEpisode(GameManager::instance->allStory, episodeNumber);
  if (node != nullptr) Play(*node);
}

void StoryTeller::FinishCurrentEpisode() {
  // After episode 0 the counter becomes 1 and is stored at once, so Awake() picks up there in a
  // later scene or run.
  currentEpisode += 1;
  Prefs::Set(keys::currentEpisode, currentEpisode);
  isCurrentLevel = false;
}

void StoryTeller::Play(const StoryNode& node) {
  // This points into GameManager's allStory, which must not be changed while the episode plays.
  currentNode = &node;
  if (levelMusic) levelMusic->SetMute(true);
  overlay->SetActive(true);
  isActive = true;
  // A title card still waiting from an earlier Play() would otherwise go on to open its lines as
  // well.
  StopAllCoroutines();
  StartCoroutine(OpenEpisode());
}

engine::Routine StoryTeller::OpenEpisode() {
  HideAllCharacters();
  speechBubble->SetActive(false);
  skipButton->SetActive(false);
  ui::SetText(*titleText, EpisodeTitle(*currentNode));
  ui::SetText(*placeText, TitleCardLine(currentNode->Place));
  ui::SetText(*timeText, TitleCardLine(currentNode->Time));
  // Each title text fades in after its own delay, and out again 4 s after it is fully shown.
  for (engine::Text* text : {titleText, placeText, timeText}) {
    // Fades left from an earlier episode would work against the new ones, so they are stopped
    // before the alpha is set to 0.
    engine::KillTweens(text->node());
    text->color.a = 0;
    text->GetComponent<TextFade>()->FadeIn();
  }
  // With no listener, taps during the 1.5 s title card do nothing. Clearing first also keeps a
  // second listener from piling up, which would make one tap skip a line.
  nextButton->RemoveAllListeners();
  co_await engine::WaitForSeconds(1.5);
  nextButton->AddListener([this] { ShowNextDialog(); });
  skipButton->SetActive(true);
  speechBubble->SetActive(true);
  dialogCounter = 0;
  // An episode without lines waits on its title card for the tap that closes it.
  if (!currentNode->Dialogs.empty()) ShowNextDialog();
}

void StoryTeller::ShowNextDialog() {
  GameManager::instance->PlaySkipDialogClip();
  // With three lines the counter shows 0, 1 and 2. The first appears by itself, so two taps bring
  // the others and the third tap closes the episode.
  if (currentNode == nullptr || dialogCounter >= static_cast<int>(currentNode->Dialogs.size())) {
    HideStory();
    return;
  }
  const Dialog& line = currentNode->Dialogs[static_cast<std::size_t>(dialogCounter)];
  // Hiding every slot before showing one makes the speaker's slot appear afresh, so its pop plays
  // again even when the same character speaks twice in a row.
  HideAllCharacters();
  const auto slot = static_cast<std::size_t>(line.LMR);
  engine::Image& image = *slotImages[slot];
  image.node().parent()->SetActive(true);
  ui::SetText(*slotNames[slot], line.CharacterNameFa);
  // A pose without a picture leaves the slot empty; the name still shows.
  image.picture = PortraitPicture(line.Character, line.Pos);
  image.SetEnabled(PictureExists(image.picture));
  ui::SetText(*bubbleText, DialogLineText(line.Text));
  // The bubble's tail rises towards the slot that speaks.
  if (auto* bubble = speechBubble->GetComponent<engine::Image>())
    bubble->picture = line.LMR == LMR::l ? "bubble_l" : line.LMR == LMR::r ? "bubble_r" : "bubble";
  if (line.SFX != SFX::none && storySound) storySound->PlayOneShot(SoundEffectClip(line.SFX));
  dialogCounter += 1;
}

void StoryTeller::HideAllCharacters() {
  // The portrait's parent is the slot node, so the name plate and the name go with it.
  for (engine::Image* image : slotImages) image->node().parent()->SetActive(false);
}

void StoryTeller::HideStory() {
  // isCurrentLevel is left as it is, since FinishCurrentEpisode() clears it.
  StopAllCoroutines();  // skipped on its title card, the episode must not open its lines later
  skipButton->SetActive(false);
  speechBubble->SetActive(false);
  HideAllCharacters();
  if (levelMusic) levelMusic->SetMute(false);
  if (storySound) storySound->Pause();
  for (engine::Text* text : {titleText, placeText, timeText}) Vanish(*text);
  nextButton->RemoveAllListeners();
  overlay->SetActive(false);
  isActive = false;
}

}  // namespace tarvix

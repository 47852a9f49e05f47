// The story player: a visual-novel overlay with a title card, then dialog lines spoken by
// characters in three slots; the player taps to advance and can skip.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/StoryNode.h"

namespace tarvix {

class StoryTeller : public engine::Component, public engine::SingleInstance<StoryTeller> {
 public:
  int currentEpisode = 0;
  const StoryNode* currentNode = nullptr;
  int dialogCounter = 0;
  bool isActive = false;
  bool isCurrentLevel = false;  // finishing the level being played advances the counter

  std::array<engine::Image*, 3> slotImages{};  // indexed by LMR
  std::array<engine::Text*, 3> slotNames{};
  engine::Node* overlay = nullptr;
  engine::Node* speechBubble = nullptr;
  engine::Text* bubbleText = nullptr;
  engine::Button* nextButton = nullptr;        // full-screen and invisible
  engine::Node* skipButton = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* placeText = nullptr;
  engine::Text* timeText = nullptr;
  engine::AudioSource* storySound = nullptr;
  engine::AudioSource* levelMusic = nullptr;   // the scene's music, muted while an episode shows

  void CheckForStory(int levelNumber);          // 0-based number of the level being loaded
  void ShowCurrentEpisode();
  void ShowEpisode(int episodeNumber);          // a replay from the story list
  void FinishCurrentEpisode();
  void ShowNextDialog();
  void HideStory();
  void HideAllCharacters();

  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void Play(const StoryNode& node);
  engine::Routine OpenEpisode();
};

// The picture of a speaker in a pose, and the clip of a sound effect.
std::string PortraitPicture(Character character, Pos pose);
engine::AudioClip SoundEffectClip(SFX sfx);

// Builds the overlay (hidden) and its player under `parent`, a canvas of the scene.
StoryTeller& BuildStoryTeller(engine::Node& parent);

}  // namespace tarvix

// One story episode and its dialog lines, as the story file holds them.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "story/DialogEnums.h"

namespace tarvix {

struct Dialog {
  int Index = 0;                 // the line's number in the file; playback follows array order
  std::string Text;              // "&" marks a line break
  tarvix::SFX SFX = tarvix::SFX::none;
  tarvix::LMR LMR = tarvix::LMR::m;             // the slot the speaker stands in
  tarvix::Pos Pos = tarvix::Pos::Normal;        // picks the picture
  std::string CharacterNameFa;
  tarvix::Character Character = tarvix::Character::narator;
  TARVIX_RECORD(Dialog, Index, Text, SFX, LMR, Pos, CharacterNameFa, Character)
};

struct StoryNode {
  int EpisodeNumber = 0;  // 0, 1, 2, ... without gaps: looked up by the episode counter
  std::string Title;
  std::string Place;      // "none" shows nothing
  tarvix::Background Background = tarvix::Background::none;
  std::string Time;       // "none" shows nothing
  tarvix::BGM BGM = tarvix::BGM::none;
  std::vector<Dialog> Dialogs;
  TARVIX_RECORD(StoryNode, EpisodeNumber, Title, Place, Background, Time, BGM, Dialogs)
};

}  // namespace tarvix

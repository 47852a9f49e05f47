// The decisions of the level-finish sequence, taken from the facts of one finish, so that the
// popup only has to act them out.
#pragma once

namespace tarvix {

enum class Celebration { Character, Chest };

struct FinishFacts {
  int number = 1;               // 1-based level number
  bool reallyFinished = true;   // the level was not in the completed list
  bool frontier = true;         // it was the newest level, before being recorded
  bool cookieMode = false;
  bool englishEdition = false;  // the initial data's isEng
  bool tutorialLevel = false;   // number is one of the tutorial's level numbers
  bool videoAvailable = false;
};

struct FinishPlan {
  bool pays = false;           // reward, recording, stars: a replay does none of it
  bool offerVideo = false;
  bool clearSavedDiscovered = false;
  bool openWheel = false;
  bool seasonCaption = false;
  bool resetCupAnswers = false;
  Celebration celebration = Celebration::Character;
  friend bool operator==(const FinishPlan&, const FinishPlan&) = default;
};

FinishPlan PlanFinish(const FinishFacts& facts);

// The wheel's level rule, shared with the level tiles' wheel symbol: 4, 12, 20, 28, ...
bool IsWheelLevel(int number);

}  // namespace tarvix

// The celebration of the level-finish popup: a cheering character, or a prize chest that opens
// and spills its coins into the coin box.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarvix {

class LevelFinishPopup;

class LevelFinishCharacter : public engine::Component {
 public:
  engine::Node* character = nullptr;
  engine::Node* prize = nullptr;             // the chest
  engine::Node* Background = nullptr;        // the glow behind them
  std::vector<engine::Node*> coins;          // flown to the coin box in this order
  engine::Node* coinBoxTransform = nullptr;  // where they fly
  LevelFinishPopup* popup = nullptr;         // pays the chest when its coins have flown

  void ShowCharacter();
  void ShowPrize();

 private:
  void Cheer();
  void Pop(engine::Node& target, float from, float peak, float rest);
  engine::Routine OpenChest();
  engine::Routine FlyCoins();
};

}  // namespace tarvix

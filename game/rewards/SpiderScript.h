// The shop's spider: once a day it comes down on its thread with a 25-coin present.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"

namespace tarvix {

class SpiderScript : public engine::Component, public engine::SingleInstance<SpiderScript> {
 public:
  static constexpr int kGiftCoins = 25;
  static constexpr float kShownHeight = 320;
  static constexpr float kHiddenHeight = 563;

  engine::Node* spider = nullptr;   // moves down to kShownHeight to show itself
  engine::Node* present = nullptr;
  engine::Node* prize = nullptr;
  engine::Node* panel = nullptr;
  engine::Button* button = nullptr;
  bool english = false;  // built for the English hub: its reminder is in English

  void ShowSpider(bool istutorial);  // only when the daily gift is due, unless for the tutorial
  void HideSpider();
  void ClaimPrize();                  // tapping the spider

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

SpiderScript& BuildSpider(engine::Node& shopPage, std::string_view caption, bool english);

}  // namespace tarvix

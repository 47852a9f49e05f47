// The match-type screen: normal, pro and VIP with their captions, fees and the VIP period. The
// first time it shows the choice; after a rematch it asks for an opponent of the same type at once.
#pragma once

#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class InitialOnlineLoadingMenu : public engine::Component, public engine::SingleInstance<InitialOnlineLoadingMenu> {
 public:
  bool isFirstTime = true;  // cleared by the rematch button
  MatchType selectedMatchType = MatchType::Normal;

  engine::Text* normalText = nullptr;
  engine::Text* proText = nullptr;
  engine::Text* vipText = nullptr;
  engine::Text* normalFeeText = nullptr;
  engine::Text* proFeeText = nullptr;
  engine::Text* vipFeeText = nullptr;
  engine::Text* timerText = nullptr;
  engine::Button* VIPButton = nullptr;
  engine::Button* ProButton = nullptr;
  engine::Node* loadingPanel = nullptr;
  engine::Node* modes = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioClip beforeMatchMusic{"online_before_bgm"};

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void OnEnable() override;

  int NormalModeFee() const { return normalFee_; }
  int ProModeFee() const { return proFee_; }
  int VIPModeFee() const { return vipFee_; }
  void SetNormalModeFee(int fee);
  void SetProModeFee(int fee);
  void SetVIPModeFee(int fee);

  void FindNormalOpp();
  void FindProOpp();
  void FindVIPOpp();
  void ShowNormalDesc();
  void ShowProDesc();
  void ShowVIPDesc();
  void OpponentFound();

 private:
  void Choose(MatchType type);
  void SetVipLook(bool active);

  int normalFee_ = 0, proFee_ = 0, vipFee_ = 0;
};

// The entry fee of a match type in the online configuration; 0 without one.
int EntryFee(MatchType type);

}  // namespace tarvix

// The versus screen: the player's box slides in, a search scene plays for the server's search
// delay, a reachability probe confirms the connection, then the opponent's box slides in and the
// before-match countdown opens.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class OpponentFinderMenu : public engine::Component, public engine::SingleInstance<OpponentFinderMenu> {
 public:
  engine::Node* playerBox = nullptr;
  engine::Image* playerPicture = nullptr;
  engine::Text* playerName = nullptr;
  engine::Text* playerRank = nullptr;
  engine::Node* opponentBox = nullptr;
  engine::Image* opponentPicture = nullptr;
  engine::Text* opponentName = nullptr;
  engine::Text* opponentRank = nullptr;
  engine::Node* loadingPart = nullptr;
  engine::Node* leftLine = nullptr;
  engine::Node* rightLine = nullptr;
  engine::Node* versusEmblem = nullptr;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void OnEnable() override;

  void success();
  void failed();

 private:
  engine::Routine Search();
  engine::Routine ShowOpponent();
  int generation_ = 0;  // a probe's outcome counts only for the search that started it
};

// What the online probes reach: the configuration's CheckUrl, or the game server itself when the
// configuration names none.
std::string OnlineProbeUrl();

}  // namespace tarvix

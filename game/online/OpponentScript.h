// The simulated opponent on the match screen. Its decisions are the shared simulation, which the
// server replays from the same seed; this component steps it every fixed step with the player's
// score, runs the reachability probes it asks for, and shows what it did.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/OpponentSimulation.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class OpponentScript : public engine::Component, public engine::SingleInstance<OpponentScript> {
 public:
  std::optional<OpponentSimulation> simulation;  // none outside a match

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void FixedUpdate() override;

  // A match starts: the opponent starts over at strength `initialIndex` (normally Fid).
  void ResetForMatch(int initialIndex);

  int opponentIndex() const { return simulation ? simulation->OpponentIndex() : 0; }
  bool hasLeft() const { return simulation && simulation->HasLeft(); }
  // The match clock in fixed steps, "0.00": the answer times the server replays against.
  std::string ClockText() const { return simulation ? simulation->ClockText() : "0.00"; }
  // The probe outcomes the match record carries for the server's replay.
  std::vector<OpponentProbe> ProbeLog() const { return simulation ? simulation->ProbeLog() : std::vector<OpponentProbe>{}; }

 private:
  void Probe(int probe);
  void UpdateOpponentScore(int points);
  void FailedToConnect();
  void LoseConnection();

  int match_ = 0;  // probes answer only the match that started them
};

}  // namespace tarvix

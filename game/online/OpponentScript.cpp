/*
 * Drives the simulated opponent during a match. ResetForMatch builds a new simulation from the
 * last opponent answer, and FixedUpdate steps it and turns the events of each step into score
 * changes, connection signs and probes. Probe outcomes go back into the simulation, which decides
 * what they mean. Nothing advances while the match is paused, and LoseConnection itself sets that
 * pause.
 */
#include "online/OpponentScript.h"

#include "Helper_Scripts/Prefs.h"
#include "WebService_Scripts/WebServices/ConnectionSlow.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/InternetConnection.h"
#include "engine/text/persian.h"
#include "engine/platform/platform.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineMenuPopupManager.h"
#include "online/OpponentFinderMenu.h"
#include "online/TimerScript.h"

namespace tarvix {

void OpponentScript::ResetForMatch(int initialIndex) {
  const GetOpponentResult& opponent = GetOpponentWebService::result;
  std::vector<const CookieLevel*> levels;
  for (const CookieLevel& level : opponent.Levels) levels.push_back(&level);
  OpponentSetup setup = OpponentSetup::ForLevels(levels);
  setup.fid = initialIndex;
  setup.lid = opponent.Lid;
  setup.seed = opponent.Seed;
  // The simulation takes whole seconds, so a fraction in the configured length is cut off: 90.5
  // becomes 90.
  setup.gameTime = static_cast<int>(GameTime());
  // The first match on this device, or on the account as the server counts it.
  setup.practice = opponent.IsPractice || Prefs::Get(keys::OnlinePlayCount) == 0;
  simulation.emplace(std::move(setup));
  // Makes probes of the previous match stale: one started under match 3 is ignored once match_ is
  // 4.
  ++match_;
  if (ConnectionSlow::instance) ConnectionSlow::instance->HideWifi();
}

void OpponentScript::FixedUpdate() {
  OnlineGameplayScripts* match = OnlineGameplayScripts::instance;
  if (!simulation || match == nullptr || match->isPause) return;
  const OpponentSimulation::Events events = simulation->Step(match->playerScore);
  if (events.probeStarted) Probe(*events.probeStarted);
  // The order matters when one step brings several events. Scoring hides the connection sign, a
  // failure after it shows the sign again, and a lost connection hides it last in favour of the
  // popup.
  if (events.scored > 0) UpdateOpponentScore(events.scored);
  if (events.failed) FailedToConnect();
  if (events.left) engine::ShowToast(engine::PersianDisplay("حریف شما بازی را ترک کرد"), engine::ToastLength::Short);
  if (events.connectionLost) LoseConnection();
}

void OpponentScript::Probe(int probe) {
  const int match = match_;
  // Captures only numbers and looks the component up again when the probe answers, since it may
  // have been destroyed by then.
  auto report = [match, probe](bool reached) {
    OpponentScript* self = instance;
    if (self && self->match_ == match && self->simulation) self->simulation->ProbeFinished(probe, reached);
  };
  InternetConnection::ProbeInBackground(OnlineProbeUrl(), [report] { report(true); }, [report] { report(false); });
}

void OpponentScript::UpdateOpponentScore(int points) {
  if (ConnectionSlow::instance) ConnectionSlow::instance->HideWifi();
  // Used without a null check because FixedUpdate, the caller, has already returned if there is no
  // match.
  OnlineGameplayScripts& match = *OnlineGameplayScripts::instance;
  match.opponentScore += points;
  match.ShowScores();
  match.UpdateScoreBar();
}

void OpponentScript::FailedToConnect() {
  if (ConnectionSlow::instance) ConnectionSlow::instance->ShowWifi();
}

void OpponentScript::LoseConnection() {
  if (ConnectionSlow::instance) ConnectionSlow::instance->HideWifi();
  OnlineGameplayScripts::instance->isPause = true;
  if (OnlineMenuPopupManager::instance) OnlineMenuPopupManager::instance->ShowNoConnection("");
}

}  // namespace tarvix

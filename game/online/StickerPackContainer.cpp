/*
 * Fills the sticker buttons, launches thrown stickers and lets the simulated opponent answer. Both
 * a player's throw and the timed check lead to StartReply, then Reply checks the rules and probes
 * the connection, and ThrowReply draws the chance and throws. isSendingAutoSticker is held from
 * StartReply until ThrowReply is done, so that only one answer is under way at a time.
 */
#include "online/StickerPackContainer.h"

#include "Helper_Scripts/Prefs.h"
#include "WebService_Scripts/WebServices/InternetConnection.h"
#include "engine/scene/node.h"
#include "engine/util/random.h"
#include "online/BeforeAfterMatchMenu.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineWheelOfChance.h"
#include "online/OpponentFinderMenu.h"
#include "online/OpponentScript.h"
#include "online/SentSticker.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

constexpr engine::Vec2 kPlayerThrowFrom{-570, -110};
constexpr engine::Vec2 kOpponentThrowFrom{570, -110};
constexpr engine::Vec2 kSentStickerSize{200, 200};
constexpr int kReplyChance = 60;  // percent, before the added chance

// The after-match screen's running time against a fresh draw in [0, 7] s.
bool RunningTimeExceedsDraw() {
  // The chance grows with the time on screen: at 3.5 s about half of the draws pass, and beyond 7
  // s they all do. Without a menu the result is false.
  const BeforeAfterMatchMenu* menu = BeforeAfterMatchMenu::instance;
  return menu && menu->time > engine::Random::Range(0.f, 7.f);
}

}  // namespace

bool AutoStickersAllowed(int onlinePlayCount, bool beforeMatch) {
  if (onlinePlayCount == 0) return !beforeMatch;
  if (onlinePlayCount == 1) return beforeMatch;
  return true;
}

// The upper bound is excluded, so a pack of 6 gives 0 to 4.
int AutoStickerIndex(int packSize) { return engine::Random::Range(0, packSize - 1); }

void StickerPackContainer::OnEnable() {
  // The flag is static and an ended Reply can leave it set, so each showing of the bar has to
  // clear it.
  isSendingAutoSticker = false;
  for (const StickerPack* pack : allStickerPacks)
    if (IsStickerPackOwned(pack->stickerPackIndex)) {
      // The first owned pack in list order is shown. Ownership is asked for directly, so it
      // doesn't matter whether the pack's own OnEnable has set its lock yet.
      SelectPack(*pack);
      break;
    }
  StartCoroutine(TimedChecks());
}

void StickerPackContainer::SelectPack(const StickerPack& pack) {
  for (size_t i = 0; i < allStickerItems.size(); ++i) {
    StickerItem& item = *allStickerItems[i];
    // Buttons beyond the pack's last sticker are hidden, so a pack of 4 leaves two of six buttons
    // inactive.
    const bool used = i < pack.stickerSet.size();
    item.node().SetActive(used);
    if (used && item.image) item.image->picture = pack.stickerSet[i];
  }
}

void StickerPackContainer::ThrowSticker(const std::string& picture, bool isAuto) {
  if (!sentStickerContainer) return;
  engine::Node& flying = sentStickerContainer->AddChild(isAuto ? "OpponentSticker" : "PlayerSticker");
  const engine::Vec2 from = isAuto ? kOpponentThrowFrom : kPlayerThrowFrom;
  flying.localPosition = {from.x, from.y, 0};
  flying.SetActive(false);  // shown once it knows its picture and side
  auto& sent = flying.AddComponent<SentSticker>();
  sent.image = &ui::Picture(flying, "Image", picture, kSentStickerSize, {0, 0});
  sent.isAuto = isAuto;
  // Runs SentSticker::OnEnable, which picks the landing place from isAuto and fades the image.
  flying.SetActive(true);
}

void StickerPackContainer::ThrowPlayerSticker(const std::string& picture) {
  ThrowSticker(picture, false);
  // The player's sticker has already been thrown; the checks from here on only decide whether the
  // opponent may answer.
  if (isSendingAutoSticker) return;
  if (!BeforeAfterMatchMenu::isBefore && !RunningTimeExceedsDraw()) return;
  StartReply(0);
}

void StickerPackContainer::CheckAutoSticker() {
  if (isSendingAutoSticker || !node().activeInHierarchy()) return;
  // After a match an unprompted sticker also has to wait until the wheel of chance is no longer
  // shown.
  if (!BeforeAfterMatchMenu::isBefore && (!RunningTimeExceedsDraw() || OnlineWheelOfChance::isWheelShown)) return;
  StartReply(10);
}

void StickerPackContainer::StartReply(int addedChance) {
  // Set before the coroutine starts, so a throw or timed check during the probe can't start a
  // second answer.
  isSendingAutoSticker = true;
  StartCoroutine(Reply(addedChance));
}

engine::Routine StickerPackContainer::TimedChecks() {
  // The checks fall at about 3, 7, 11 s and so on after the bar is shown.
  co_await engine::WaitForSeconds(3);
  while (true) {
    CheckAutoSticker();
    co_await engine::WaitForSeconds(4);
  }
}

// Ending early leaves isSendingAutoSticker set: no more answers until the bar is shown again.
engine::Routine StickerPackContainer::Reply(int addedChance) {
  // Kept in a member because ThrowReply needs it only after the probe has answered.
  AddedChance = addedChance;
  const bool before = BeforeAfterMatchMenu::isBefore;
  const OnlineGameplayScripts* match = OnlineGameplayScripts::instance;
  const BeforeAfterMatchMenu* menu = BeforeAfterMatchMenu::instance;
  if (!before && menu && menu->time < engine::Random::Range(0.f, 7.f) && match && match->isPause) co_return;
  if (OpponentScript::instance && OpponentScript::instance->hasLeft()) co_return;
  if (!AutoStickersAllowed(Prefs::Get(keys::OnlinePlayCount), before) || allStickerPacks.empty()) co_return;
  // Drawn only while the index is -1 or out of range; being static, it keeps the opponent on the
  // same pack when the bar is shown again. The player need not own that pack.
  if (selectedAutoStickerPack < 0 || selectedAutoStickerPack >= static_cast<int>(allStickerPacks.size()))
    selectedAutoStickerPack = engine::Random::Range(0, static_cast<int>(allStickerPacks.size()));
  // The opponent "answers" only while the player is online; the answer may come after the bar has gone.
  InternetConnection::ProbeInBackground(OnlineProbeUrl(), [this] {
    if (instance == this && node().activeInHierarchy()) StartCoroutine(ThrowReply());
  }, [] {});
}

engine::Routine StickerPackContainer::ThrowReply() {
  // The draw is 0 to 99. With 10 added the limit is 70, so 0 to 69 throw and 70 to 99 stay quiet,
  // which frees the flag for the next check.
  if (engine::Random::Range(0, 100) >= AddedChance + kReplyChance) {
    isSendingAutoSticker = false;
    co_return;
  }
  co_await engine::WaitForSeconds(engine::Random::Range(0.4f, 2.f));
  // Reply has brought the index into range before the probe that leads here.
  const StickerPack& pack = *allStickerPacks[static_cast<size_t>(selectedAutoStickerPack)];
  // Gives 1 to 4 stickers, each drawn anew, so the same one can come twice.
  const int count = engine::Random::Range(1, 5);
  for (int i = 0; i < count && !pack.stickerSet.empty(); ++i) {
    const int index = AutoStickerIndex(static_cast<int>(pack.stickerSet.size()));
    ThrowSticker(pack.stickerSet[static_cast<size_t>(index)], true);
    co_await engine::WaitForSeconds(engine::Random::Range(0.2f, 0.8f));
  }
  isSendingAutoSticker = false;
}

}  // namespace tarvix

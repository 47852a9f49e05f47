// The sticker bar of the before/after-match screen: the pack buttons, the sticker buttons of the
// selected pack and the stickers in flight. The simulated opponent answers with stickers of its
// own pack now and then, by rules that keep it quiet around the very first online match.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "online/StickerItem.h"
#include "online/StickerPack.h"

namespace tarvix {

class StickerPackContainer : public engine::Component, public engine::SingleInstance<StickerPackContainer> {
 public:
  std::vector<StickerItem*> allStickerItems;  // in order
  std::vector<StickerPack*> allStickerPacks;
  engine::Node* sentStickerContainer = nullptr;
  int AddedChance = 0;  // percent added to the opponent's 60 % of answering

  static inline int selectedAutoStickerPack = -1;  // index into allStickerPacks, chosen once per run
  static inline bool isSendingAutoSticker = false;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void OnEnable() override;

  void SelectPack(const StickerPack& pack);  // its stickers on the sticker buttons, in order
  void ThrowPlayerSticker(const std::string& picture);
  void CheckAutoSticker();  // the timed check for an unprompted answer
  // A flying sticker under sentStickerContainer; the opponent's from the other side.
  void ThrowSticker(const std::string& picture, bool isAuto);

 private:
  engine::Routine TimedChecks();
  engine::Routine Reply(int addedChance);
  engine::Routine ThrowReply();
  void StartReply(int addedChance);
};

// Whether the opponent may throw stickers on this form of the screen after `onlinePlayCount`
// finished matches: never around the first match (before it only the after form is allowed, after
// it only the before form).
bool AutoStickersAllowed(int onlinePlayCount, bool beforeMatch);

// The sticker the opponent throws: any of the pack but its last.
int AutoStickerIndex(int packSize);

}  // namespace tarvix

/*
 * Shows one short-lived praise or warning picture at a time. CreateBravo picks the picture, builds
 * an inactive child node and activates it last, which lets BravoAnimation start its pop and later
 * destroy the node. current_ remembers the newest picture so that the next one can replace it
 * early.
 */
#include "Level_Scripts/BravoScript.h"

#include "Menu_Scripts/Edition.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace tarvix {

void BravoAnimation::OnEnable() { StartCoroutine(PopAndVanish()); }

engine::Routine BravoAnimation::PopAndVanish() {
  engine::Node& self = node();
  // Taken before the next line shrinks the node, which overwrites the scale it is computed from.
  const engine::Vec3 target = self.localScale * scaleMultiplier;
  self.localScale = {target.x / 5, target.y / 5, 1};
  engine::ScaleTo(self, target, 0.5f).SetEase(engine::Ease::OutBack);
  // Half a second for the pop, then 0.7 seconds of hold.
  co_await engine::WaitForSeconds(0.5 + 0.7);
  engine::Destroy(self);
}

void BravoScript::CreateBravo(int index) {
  // Without the empty test, index 0 would become count - 1 = -1 and be treated as a warning.
  if (IsEnglishEdition() || bravoSpriteList.empty()) return;
  if (engine::Node* old = current_.get()) engine::Destroy(*old);
  const int count = static_cast<int>(bravoSpriteList.size());
  const int i = index < count ? index : count - 1;
  const bool warning = i < 0;
  // Warnings map -1 to slot 0 and -2 to slot 1, and one past the list shows nothing. Praise stays
  // on its last picture instead: with five, index 7 gives slot 4.
  const auto slot = static_cast<std::size_t>(warning ? -i - 1 : i);
  const auto& pictures = warning ? warningSpriteList : bravoSpriteList;
  if (slot >= pictures.size()) return;

  engine::Node& bravo = node().AddChild("Bravo");
  bravo.SetActive(false);  // the animation takes its scale when shown
  bravo.size = bravoSize;
  bravo.localScale = bravoScale;
  bravo.localPosition = warning ? engine::Vec3{0, 160, -4.5f} : engine::Vec3{0, 19, -4.5f};
  auto& picture = bravo.AddComponent<engine::Image>(pictures[slot]);
  picture.preserveAspect = true;
  bravo.AddComponent<BravoAnimation>().scaleMultiplier = warning ? 0.5f : 1.0f;
  current_ = bravo;
  bravo.SetActive(true);
}

}  // namespace tarvix

/*
 * Turns one finger drag into either a swap or a return home. OnDragStart sets held_ once its
 * checks pass, and the two later handlers do nothing without it. While a tile is held, the other
 * tiles' drags and the hint buttons are off; OnDragEnd starts the resulting move and then turns
 * them on again.
 */
#include "grid/DonutDrag.h"

#include "Helper_Scripts/GameManager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/camera.h"
#include "engine/util/debug_log.h"
#include "grid/Donut.h"
#include "grid/GeneralGameplayScripts.h"
#include "hints/HintScript.h"

namespace tarvix {

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kHomeSeconds = 0.4f;
constexpr int kHeldDrawOrder = 10;

}  // namespace

void DonutDrag::Awake() {
  // The scale found here becomes the resting one, so the node has to be scaled before this runs; a
  // scale of 1 grows to 1.3 while held.
  const engine::Vec3 scale = node().localScale;
  scales = {scale, scale * 1.3f};
}

void DonutDrag::OnDragStart(const engine::DragEvent& event) {
  Donut* tile = node().GetComponent<Donut>();
  if (event.startTarget != &node() || tile == nullptr || !tile->acceptsDrags) return;
  GeneralGameplayScripts* board = GeneralGameplayScripts::instance;
  if (board == nullptr) return;
  held_ = true;
  engine::DebugLog("Drag Started");
  if (HintScript::instance) HintScript::instance->DisableHintButtons();
  board->DisableAllOtherDrags(*tile);
  GameManager::instance->PlayDonutChooseTileClip();
  // A tile still on its way home or through a swap follows the finger from where it is.
  engine::KillTweens(node());
  // Saved so the drop can put the tile back in its layer; until then it is drawn above its
  // neighbours and the arrows.
  restingDrawOrder_ = node().drawOrder;
  node().drawOrder = kHeldDrawOrder;
  engine::ScaleTo(node(), scales[1], kGrowSeconds);
}

void DonutDrag::OnDrag(const engine::DragEvent& event) {
  if (!held_) return;
  const engine::Vec2 finger = engine::ScreenToCanvas(event.screenPosition);
  // Only x and y follow the finger: a finger at (100, 200) puts the tile at (100, 270), with its
  // depth unchanged.
  node().SetWorldPosition({finger.x, finger.y + kLift, node().worldPosition().z});
}

void DonutDrag::OnDragEnd(const engine::DragEvent& /*event*/) {
  if (!held_) return;
  held_ = false;
  node().drawOrder = restingDrawOrder_;
  engine::ScaleTo(node(), scales[0], kGrowSeconds);
  GeneralGameplayScripts& board = *GeneralGameplayScripts::instance;
  Donut& tile = *node().GetComponent<Donut>();
  // The drop is judged from the tile's own position, which floats kLift above the finger.
  const engine::Vec3 dropped = node().worldPosition();

  Donut* nearest = nullptr;
  float nearestDistance = 0;
  for (Donut* other : board.donutList) {
    if (other->Index == tile.Index) continue;
    const float distance = PlanarDistanceSquared(dropped, other->node().worldPosition());
    if (nearest == nullptr || distance <= nearestDistance) {  // a tie goes to the later tile
      nearest = other;
      nearestDistance = distance;
    }
  }
  // Distances are squared, and so is thresholdDistance: a neighbour 30 units away counts as 900, a
  // home 90 away as 8100, so the tile swaps if the threshold is at least 900. The null test comes
  // first because the others need a neighbour. When the nearest tile is fixed, the next nearest is
  // not tried.
  const bool goHome = nearest == nullptr || PlanarDistanceSquared(dropped, tile.FixedPosition) < nearestDistance ||
                      nearestDistance > board.thresholdDistance || nearest->Isfixed();
  if (goHome) {
    board.MoveObject(node(), tile.FixedPosition, kHomeSeconds, [&board] { board.AnimationStarted(); },
                     [&board] { board.AnimationCompleted(); });
  } else {
    GameManager::instance->PlayDonutSwapTilesClip();
    // No hint flag is set, so the swap fixes nothing itself; the word check after the animation
    // does that.
    board.SwapDonutPositions(tile, *nearest, false, false, false, false);
  }
  // Runs after the move is decided, and gives drags back to unfixed tiles only.
  board.EnableAllDrags();
  if (HintScript::instance) HintScript::instance->EnableHintButtons();
}

}  // namespace tarvix

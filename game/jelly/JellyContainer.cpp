/*
 * Lays out a level's columns and turns drag events into slides. The start of a drag picks the
 * touched column and stores where finger and column stood, each move sets the offset from those
 * two values, and the end snaps the column to a row, refreshes its active tile and has the
 * gameplay script check the word. pickedColumn ties these steps together: while it is null, moves
 * and the end of a drag do nothing.
 */
#include "jelly/JellyContainer.h"

#include <algorithm>
#include <utility>

#include "cookie/CookiePictures.h"
#include "engine/scene/scene_manager.h"
#include "engine/input/touch_area.h"
#include "engine/ui/camera.h"
#include "engine/util/random.h"
#include "jelly/JellyGameplayScripts.h"
#include "jelly/JellyRules.h"

namespace tarvix {

namespace {

// Fisher-Yates from the end, on the game's random service.
void Shuffle(std::vector<std::string>& letters) {
  // Range(0, m) gives 0 to m - 1, so a letter may also stay where it is. Fewer than two letters
  // need no draw.
  for (std::size_t m = letters.size(); m >= 2; --m)
    std::swap(letters[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m)))], letters[m - 1]);
}

}  // namespace

void JellyContainer::CreateColumns(const JellyLevel& level) {
  for (JellyColumn* column : allColumns) engine::Destroy(column->node());
  allColumns.clear();
  // Cleared along with the old columns, or a drag still under way would go on writing to a
  // destroyed one.
  pickedColumn = nullptr;
  columnCounter = 0;
  referenceYs.clear();
  for (int key = jelly::kLowestKey; key <= jelly::kHighestKey; ++key) referenceYs.push_back(static_cast<float>(key));
  const float count = static_cast<float>(level.CharLists.size());
  for (const std::vector<std::string>& letters : level.CharLists) {
    // Centres the row on x = 0: three columns stand at 172, 0 and -172.
    const float x = (count - 1) * 0.5f * kColumnSpacing - static_cast<float>(columnCounter) * kColumnSpacing;
    AddColumn(letters, x);
    ++columnCounter;
  }
}

JellyColumn& JellyContainer::AddColumn(const std::vector<std::string>& letters, float x) {
  engine::Node& node = this->node().AddChild("JellyColumn");
  node.tag = "JellyColumn";
  node.localPosition = {x, 0, 0};
  node.size = {JellyColumn::kStep, JellyColumn::kStep * 7};
  node.AddComponent<engine::RectTouchArea>();
  auto& column = node.AddComponent<JellyColumn>();
  column.columnIndex = columnCounter;
  column.CharList = letters;
  Shuffle(column.CharList);
  column.upArrow = &AddPicture(node, "UpArrow", "arrow", engine::Color::White(), {60, 86}).node();
  column.upArrow->rotationZ = 180;  // below the column, pointing down
  column.downArrow = &AddPicture(node, "DownArrow", "arrow", engine::Color::White(), {60, 86}).node();
  // Both arrows must be set by now, because SetCharacters places them one step beyond the end
  // tiles.
  column.SetCharacters();
  // The touch area covers the tiles and a step for each arrow: four letters give 6 steps, or 900
  // units.
  node.size.y = JellyColumn::kStep * static_cast<float>(letters.size() + 2);
  allColumns.push_back(&column);
  return column;
}

void JellyContainer::OnDragStart(const engine::DragEvent& event) {
  if (!dragEnabled || event.target == nullptr || event.target->tag != "JellyColumn") return;
  pickedColumn = event.target->GetComponent<JellyColumn>();
  if (pickedColumn == nullptr) return;
  dragStartPosition = engine::ScreenToCanvas(event.screenPosition);
  initialPosition = pickedColumn->Offset();
}

void JellyContainer::OnDrag(const engine::DragEvent& event) {
  if (pickedColumn == nullptr) return;
  // Measured from the start of the drag, not from the last event, so rounding does not add up. A
  // finger 300 units above its start gives 2 steps.
  const float moved = (engine::ScreenToCanvas(event.screenPosition).y - dragStartPosition.y) / JellyColumn::kStep;
  const jelly::SlideRange range = jelly::SlideLimits(static_cast<int>(pickedColumn->CharList.size()));
  pickedColumn->SetOffset(std::clamp(initialPosition + moved, static_cast<float>(range.bottom), static_cast<float>(range.top)));
}

void JellyContainer::OnDragEnd(const engine::DragEvent& /*event*/) {
  if (pickedColumn == nullptr) return;
  // The snap has to come first, as GetActiveTile matches whole steps only, and the word check then
  // reads the refreshed active tile.
  pickedColumn->SetOffset(static_cast<float>(jelly::NearestKey(pickedColumn->Offset())));
  pickedColumn->GetActiveTile();
  pickedColumn = nullptr;
  if (JellyGameplayScripts::instance) JellyGameplayScripts::instance->CheckCurrentWord();
}

}  // namespace tarvix

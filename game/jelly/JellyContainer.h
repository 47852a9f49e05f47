// The row of jelly columns: builds them for a level and slides the one the finger holds, letting
// it settle on the nearest reference row when the finger lifts.
#pragma once

#include <vector>

#include "Level_Scripts/JellyLevel.h"
#include "engine/input/drag_handler.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "jelly/JellyColumn.h"

namespace tarvix {

class JellyContainer : public engine::Component,
                       public engine::SingleInstance<JellyContainer>,
                       public engine::IDragHandler {
 public:
  static constexpr float kColumnSpacing = 172;  // canvas units between two columns

  std::vector<JellyColumn*> allColumns;  // in reading order, the first rightmost
  int columnCounter = 0;
  std::vector<float> referenceYs;        // offsets of keys -5 ... 5, in steps
  JellyColumn* pickedColumn = nullptr;
  engine::Vec2 dragStartPosition;        // the finger, in canvas units
  float initialPosition = 0;             // the column's offset at drag start, in steps
  bool dragEnabled = true;

  void CreateColumns(const JellyLevel& level);
  void EnableDrag() { dragEnabled = true; }
  void DisableDrag() { dragEnabled = false; pickedColumn = nullptr; }

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void OnDragStart(const engine::DragEvent& event) override;
  void OnDrag(const engine::DragEvent& event) override;
  void OnDragEnd(const engine::DragEvent& event) override;

 private:
  JellyColumn& AddColumn(const std::vector<std::string>& letters, float x);
};

}  // namespace tarvix

/*
 * Builds a hidden panel once and fills in its texts every time it is shown, so the wording follows
 * the edition at that moment. The component sits on a root node and switches an inner panel node,
 * so closing leaves the root active.
 */
#include "Popup_Scripts/AllLevelsFinishedPanel.h"

#include "Menu_Scripts/Edition.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace palette = ui::palette;

void AllLevelsFinishedPanel::Show() {
  // English reads left to right: it skips the Persian display conversion.
  if (IsEnglishEdition()) {
    titleText->text = "You have finished every level!";
    bodyText->text = "New levels are on their way.";
    closeCaption->text = "OK";
  } else {
    ui::SetText(*titleText, "همه‌ی مرحله‌ها را تمام کرده‌اید!");
    ui::SetText(*bodyText, "مرحله‌های تازه به‌زودی از راه می‌رسند.");
    ui::SetText(*closeCaption, "باشه");
  }
  // Activated after the texts are set, so the empty labels from the builder are never on view.
  panel->SetActive(true);
}

void AllLevelsFinishedPanel::Close() { panel->SetActive(false); }

// False too when a parent node is inactive, even if the panel itself is switched on.
bool AllLevelsFinishedPanel::shown() const { return panel->activeInHierarchy(); }

AllLevelsFinishedPanel& BuildAllLevelsFinishedPanel(engine::Node& canvas) {
  engine::Node& root = canvas.AddChild("AllLevelsFinished");
  auto& finished = root.AddComponent<AllLevelsFinishedPanel>();
  engine::Node& panel = root.AddChild("Panel");
  ui::DimLayer(panel, "Dim");
  ui::Card(panel, "Card", {880, 620}, {0, 0});
  ui::Picture(panel, "Star", "star_full", {150, 150}, {0, 250});
  finished.titleText = &ui::Label(panel, "Title", "", {800, 110}, {0, 110}, 60, palette::kTitle, true);
  finished.bodyText = &ui::Label(panel, "Body", "", {760, 130}, {0, -10}, 44, palette::kInk);
  // The button gets no caption of its own; a separate label is attached so that Show can reword it
  // through closeCaption.
  engine::Button& close = ui::PushButton(panel, "Close", "button_small_green", {288, 160}, {0, -180}, palette::kGreen,
                                         "", [&finished] { finished.Close(); });
  finished.closeCaption = &ui::Label(close.node(), "Caption", "", {240, 110}, {0, 4}, 52, engine::Color::White(), true);
  finished.panel = &panel;
  panel.SetActive(false);
  return finished;
}

}  // namespace tarvix

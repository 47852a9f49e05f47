/*
 * Announces a season with a banner that fades in, holds and fades out. ShowSeasonStart picks the
 * captions from the name tables by GameManager's selected mode and language, then starts Announce,
 * which runs the timing. BuildSeasonCanvas leaves the banner hidden and its captions transparent,
 * the state each announcement starts from. GameManager::instance must exist before a season is
 * shown.
 */
#include "Level_Scripts/SeasonCanvas.h"

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/NameHelper.h"
#include "Menu_Scripts/Edition.h"
#include "effects/TextFade.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

// Points into the global name tables and owns nothing.
struct SeasonMode {
  const std::string* modeName;
  const std::vector<std::string>* faSeasons;
};

// The modes that announce their seasons; others leave the captions as they were.
std::optional<SeasonMode> Announced(GameplayModes mode) {
  switch (mode) {
    case GameplayModes::DonutMode_1: return SeasonMode{&modeNames[0], &donut1FaSeasons};
    case GameplayModes::CookieMode: return SeasonMode{&modeNames[1], &cookieFaSeasons};
    case GameplayModes::BonzaMode: return SeasonMode{&modeNames[2], &bonzaFaSeasons};
    default: return std::nullopt;
  }
}

}  // namespace

void SeasonCanvas::ShowSeasonStart(int levelNumber) {
  if (IsEnglishEdition()) return;
  const GameManager& game = *GameManager::instance;
  // Level 40 gives season 2, the third name in the list.
  const std::size_t season = static_cast<std::size_t>(levelNumber / 20);
  if (auto announced = Announced(game.selectedMode)) {
    const auto& names = game.selectedLang == Lang::En ? unnamedSeasons : *announced->faSeasons;
    ui::SetText(*modeNameText, *announced->modeName);
    // A season past the end of the list gets an empty name: with 10 names, level 200 gives index
    // 10 and shows just the prefix.
    ui::SetText(*seasonNameText, "شروع فصل " + (season < names.size() ? names[season] : std::string()));
  }
  // An announcement still running would otherwise hide the banner in the middle of the new one.
  StopAllCoroutines();
  StartCoroutine(Announce());
}

// The banner fades in and out whole, its plate with its captions.
engine::Routine SeasonCanvas::Announce() {
  auto* group = container->GetComponent<engine::CanvasGroup>();
  container->SetActive(true);
  // Stopping the routine does not stop its fades. They are targeted at the container so that they
  // can be killed here.
  engine::KillTweens(*container);
  group->alpha = 0;
  engine::FadeTo(*group, 1, 1).SetTarget(*container);
  for (engine::Text* caption : {modeNameText, seasonNameText}) caption->GetComponent<TextFade>()->FadeIn();
  co_await engine::WaitForSeconds(3);
  engine::FadeTo(*group, 0, 1).SetTarget(*container);
  // Matches the one-second fade; a shorter wait would cut it off.
  co_await engine::WaitForSeconds(1);
  for (engine::Text* caption : {modeNameText, seasonNameText}) caption->GetComponent<TextFade>()->DisappearText();
  container->SetActive(false);
}

// The component sits on the holder, which stays active while the banner under it is hidden.
// Announce relies on the CanvasGroup and TextFade components added here and does not check for
// them.
SeasonCanvas& BuildSeasonCanvas(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("SeasonCanvas");
  holder.drawOrder = 35;
  auto& canvas = holder.AddComponent<SeasonCanvas>();
  engine::Node& container = ui::Picture(holder, "Banner", "panel_header", {900, 300}, {0, 200}).node();
  canvas.container = &container;
  container.AddComponent<engine::CanvasGroup>();
  canvas.modeNameText = &ui::Label(container, "Mode", "", {760, 100}, {0, 60}, 60, engine::Color::White(), true);
  canvas.seasonNameText = &ui::Label(container, "Season", "", {820, 100}, {0, -40}, 52, ui::palette::kGold, true);
  for (engine::Text* caption : {canvas.modeNameText, canvas.seasonNameText}) {
    caption->color.a = 0;  // each announcement fades its captions in
    caption->node().AddComponent<TextFade>();
  }
  container.SetActive(false);
  return canvas;
}

}  // namespace tarvix

/*
 * Assembles the jelly screen on one canvas and hands the gameplay component the two labels it
 * fills. That component and the column container sit on separate nodes and reach each other
 * through their single instances, so no pointer between them is set here.
 */
#include "jelly/JellyScreen.h"

#include "Popup_Scripts/SorryPopup.h"
#include "cookie/CookiePictures.h"
#include "engine/audio/audio.h"
#include "engine/ui/camera.h"
#include "jelly/JellyContainer.h"
#include "jelly/JellyGameplayScripts.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

constexpr float kTopBarY = 860;
constexpr float kBoardY = -40;  // the reading line

}  // namespace

void BuildJellyMode(engine::Node& root) {
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  AddPicture(canvas, "Background", "bg_story", engine::Color::Bytes(120, 60, 140), {engine::kDesignWidth, engine::kDesignHeight});

  engine::Node& screen = canvas.AddChild("JellyMode");
  auto& jelly = screen.AddComponent<JellyGameplayScripts>();
  // The callback holds a reference to the gameplay component, so the button must not outlive it;
  // both hang under the same canvas.
  ui::PushButton(canvas, "Back", "button_round_red", {130, 138}, {-440, kTopBarY}, palette::kRed, "",
                 [&jelly] { jelly.BackToMainMenu(); });
  // Finds the button by the name it was given just above, so the two names must stay the same.
  AddPicture(*canvas.Find("Back"), "Icon", "icon_back", engine::Color::White(), {80, 80});
  AddPicture(canvas, "CaptionPlate", "caption_plate", palette::kDim, {460, 110}, {60, kTopBarY, 0});
  jelly.levelNumberText = &ui::Label(canvas, "LevelCaption", "", {440, 100}, {60, kTopBarY}, 52, engine::Color::White(), true);

  // The reading line: a band behind the row of tiles that spells the word.
  AddPicture(canvas, "ReadingLine", "", engine::Color::Bytes(255, 240, 200, 110), {1040, 170}, {0, kBoardY, 0});
  engine::Node& columns = canvas.AddChild("JellyContainer");
  // The container's origin lies on the reading line, so a column at offset 0 has its step 0 tile
  // exactly there.
  columns.localPosition = {0, kBoardY, 0};
  columns.AddComponent<JellyContainer>();

  AddPicture(canvas, "WordPlate", "word_plate", palette::kDim, {760, 130}, {0, -800, 0});
  jelly.wordText = &ui::Label(canvas, "Word", "", {740, 120}, {0, -800}, 80, palette::kTitle, true);
  jelly.wordText->wrap = false;
  // LoadRandomLevel reports an empty catalog only through an existing popup, so the screen has to
  // bring one.
  BuildSorryPopup(canvas).node().drawOrder = 97;

  auto& music = screen.AddComponent<engine::AudioSource>();
  music.clip = engine::AudioClip{"day"};
  music.loop = true;
  music.Play();
}

}  // namespace tarvix

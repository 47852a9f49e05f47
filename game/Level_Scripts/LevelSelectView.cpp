// Level select's nodes: captions, the grid of tiles, the paging buttons; and one tile.
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/LevelTile.h"
#include "engine/tween/tweens.h"
#include "engine/ui/camera.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/screen.h"
#include "ui/LandscapeLayout.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

constexpr engine::Vec2 kTileSize{200, 208};

// An empty caption gives a plain button with an 80-unit icon. A non-empty one shrinks the icon to
// 64 and lifts it to y 20, so that the caption at y -30 fits beneath. `x` is measured inside the
// paging row, not on the panel.
engine::Button& PagingButton(engine::Node& parent, std::string name, std::string icon, float x,
                             std::string_view caption, std::function<void()> onClick) {
  engine::Button& button = ui::PushButton(parent, std::move(name), "button_round_orange", {150, 150}, {x, 0},
                                          engine::Color::White(), "", std::move(onClick));
  // A step caption shares the face with a smaller icon, both clear of the rim.
  const bool stepped = !caption.empty();
  ui::Picture(button.node(), "Icon", std::move(icon), stepped ? engine::Vec2{64, 64} : engine::Vec2{80, 80},
              {0, stepped ? 20.f : 6.f});
  button.node().AddComponent<engine::CanvasGroup>();  // dims the whole button when it cannot page
  if (stepped) ui::Label(button.node(), "Step", caption, {80, 50}, {0, -30}, 40, engine::Color::White(), true);
  return button;
}

// On a landscape screen the tiles take the right half; the season's captions and the paging
// buttons stand one above the other on the left, and the close button keeps its corner.
void LayOutForLandscape(engine::Node& panel) {
  // Gives back a function of the screen size. On a screen 2400 wide it centres the block at x -600
  // with a width of 1000. `y` and `height` are captured by value, since the inner function
  // outlives this call.
  const auto leftHalf = [](float y, float height) {
    return [y, height](engine::Vec2 screen) {
      return ui::Spot{{-screen.x / 4, y}, {screen.x / 2 - 200, height}};
    };
  };
  ui::LandscapeLayout layout;
  // The position and size after the names repeat what BuildLevelSelectPanel gives those nodes, so
  // a change there has to be made here too.
  layout.AddBlock(panel, {"Close"}, {-445, 800}, {120, 120}, [](engine::Vec2 screen) {
    // The button is 120 wide and centred 110 from the screen's left edge, which leaves a 50-unit
    // margin at any width.
    return ui::Spot{{-screen.x / 2 + 110, 800}, {120, 120}};
  });
  // The block encloses its four nodes: the header's top is 800 + 85 = 885 and the count's bottom
  // is 495 - 35 = 460, hence a height of 425 centred near 672.
  layout.AddBlock(panel, {"Header", "SeasonNumber", "SeasonName", "SeasonCount"}, {0, 672}, {900, 425},
                  leftHalf(300, 510));
  layout.AddBlock(panel, {"Paging"}, {0, -850}, {950, 150}, leftHalf(-400, 180));
  // At a width of 2400 the board's spot is centred at x 600 and is 1080 wide, 60 units clear of
  // the half's two edges.
  layout.AddBlock(panel, {"Board"}, {0, -160}, {980, 1240}, [](engine::Vec2 screen) {
    return ui::Spot{{screen.x / 4, -20}, {screen.x / 2 - 120, 1800}};
  });
  ui::LayOutForLandscape(panel, std::move(layout));
}

}  // namespace

// Sets no position, because the container's GridLayout places the tile. A new tile shows just its
// background and number; the glow, symbol and unlock pictures are built hidden.
LevelTile& LevelSelectManager::AddTile(int levelNumber) {
  engine::Node& node = levelTilesContainer->AddChild("Tile" + std::to_string(levelNumber));
  node.size = kTileSize;
  auto& tile = node.AddComponent<LevelTile>();
  tile.LevelNumber = levelNumber;
  tile.glow = &ui::Picture(node, "Glow", "level_tile_glow", {270, 278}, {0, 0}).node();
  tile.glow->SetActive(false);
  tile.colorBackground = &ui::Picture(node, "Background", tile.normalBG, kTileSize, {0, 0});
  tile.colorBackground->raycastTarget = true;
  // Story episodes count from 0, so episode 0 reads "1", while level 1 of another mode also reads
  // "1". LevelNumber keeps the uncorrected value.
  const int shown = selectedMode == GameplayModes::JellyMode ? levelNumber + 1 : levelNumber;
  tile.levelNumberText = &ui::Label(node, "Number", std::to_string(shown), {180, 120}, {0, 8}, 76,
                                    engine::Color::White(), true);
  tile.symbol = &ui::Picture(node, "Symbol", "", {112, 112}, {0, 8});
  tile.symbol->node().SetActive(false);
  tile.unlockBG = &ui::Picture(node, "UnlockBG", "unlock_bg", {240, 240}, {0, 0});
  // front() needs at least one entry in unlockSprites.
  tile.unlock = &ui::Picture(node, "Unlock", tile.unlockSprites.front(), {150, 150}, {0, 8});
  tile.unlockBG->node().SetActive(false);
  tile.unlock->node().SetActive(false);
  node.AddComponent<engine::Button>().AddListener([&tile] { tile.LoadLevel(); });
  // The tile pops in from a fifth of its size.
  node.localScale = {0.2f, 0.2f, 1};
  engine::ScaleTo(node, 1, 0.4f).SetTarget(node);
  return tile;
}

// The manager's pointers are filled in step by step, so the panel must stay inactive until this
// function has returned.
LevelSelectManager& BuildLevelSelectPanel(engine::Node& parent) {
  engine::Node& panel = parent.AddChild("LevelSelect");
  panel.drawOrder = 30;
  panel.SetActive(false);  // opening builds the current season
  engine::Image& backdrop = ui::Picture(panel, "Backdrop", "bg_menu", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0});
  backdrop.raycastTarget = true;
  backdrop.node().AddComponent<engine::ScreenCover>();
  auto& manager = panel.AddComponent<LevelSelectManager>();

  engine::Node& header = ui::Picture(panel, "Header", "panel_header", {700, 170}, {40, 800}).node();
  manager.modeNameText = &ui::Label(header, "ModeName", "", {600, 110}, {0, 14}, 68, engine::Color::White(), true);
  manager.seasonNumberText = &ui::Label(panel, "SeasonNumber", "", {600, 100}, {0, 650}, 66, ui::palette::kTitle, true);
  manager.seasonNameText = &ui::Label(panel, "SeasonName", "", {900, 90}, {0, 565}, 54, ui::palette::kOrange, true);
  manager.SeasonCountText = &ui::Label(panel, "SeasonCount", "", {700, 70}, {0, 495}, 40, ui::palette::kInk);
  ui::PushButton(panel, "Close", "button_round_red", {120, 120}, {-445, 800}, engine::Color::White(), "",
                 [&manager] { manager.CloseLevelSelectPanel(); });
  // The button is found again by its name, which LayOutForLandscape uses as well; renaming it
  // means changing all three places.
  ui::Picture(*panel.Find("Close"), "Icon", "icon_back", {70, 70}, {0, 4});

  engine::Node& grid = ui::Picture(panel, "Board", "panel", {980, 1240}, {0, -160}).node();
  manager.emptyText = &ui::Label(grid, "Empty", "مراحل این بخش به زودی می رسند", {860, 200}, {0, 0}, 56, ui::palette::kTitle, true);
  // The tiles have a node of their own, so that the "Empty" caption beside it is not laid out as a
  // grid cell.
  engine::Node& tiles = grid.AddChild("Tiles");
  tiles.size = {920, 1180};
  auto& layout = tiles.AddComponent<engine::GridLayout>();
  // Four columns take 4 × 200 + 3 × 24 = 872 of the 920 width, and five rows 5 × 208 + 4 × 28 =
  // 1152 of the 1180 height. That is exactly one season of 20 tiles; larger cells or gaps would
  // overflow.
  layout.cellSize = kTileSize;
  layout.spacing = {24, 28};
  layout.columns = 4;
  layout.rightToLeft = true;  // Persian reads from the right
  manager.levelTilesContainer = &tiles;

  // The four buttons are placed relative to this row, so the landscape layout can move them all by
  // naming the row alone.
  engine::Node& paging = panel.AddChild("Paging");
  paging.localPosition = {0, -850, 0};
  // Right to left: the earlier seasons lie to the right.
  manager.prev5SeasonButton = &PagingButton(paging, "Prev5", "icon_next", 400, "۵", [&manager] { manager.ChangeSeason(-5); });
  manager.prevSeasonButton = &PagingButton(paging, "Prev", "icon_next", 220, "", [&manager] { manager.ChangeSeason(-1); });
  manager.nextSeasonButton = &PagingButton(paging, "Next", "icon_prev", -220, "", [&manager] { manager.ChangeSeason(1); });
  manager.next5SeasonButton = &PagingButton(paging, "Next5", "icon_prev", -400, "۵", [&manager] { manager.ChangeSeason(5); });
  // Comes last because it refers by name to nodes created above.
  LayOutForLandscape(panel);
  return manager;
}

}  // namespace tarvix

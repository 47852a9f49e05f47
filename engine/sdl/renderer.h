// Draws the engine's draw list into the window: the design canvas letterboxed, pictures and
// labels through their screen transforms, polylines, the toast.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/sdl/fonts.h"
#include "engine/sdl/pictures.h"
#include "engine/sdl/text_renderer.h"
#include "engine/sdl/window.h"
#include "engine/ui/draw_list.h"

namespace engine::sdl {

class Renderer {
 public:
  // contentFolder holds Pictures/ and fonts/.
  Renderer(Window& window, const std::filesystem::path& contentFolder,
           const std::filesystem::path& emojiFont);

  // The whole frame, not yet shown: bars black, the canvas in background, then the commands.
  void Draw(const std::vector<DrawCommand>& commands, Color background);
  void Present();  // shows the frame; caches forget what went unused for a while

  Window& window() { return window_; }
  SDL_Renderer& sdl() { return window_.renderer(); }

 private:
  void DrawPicture(const DrawCommand& command, const Affine& toWindow);
  void DrawLabel(const DrawCommand& command, const Affine& toWindow);
  void DrawLine(const DrawCommand& command);
  void DrawTranslucentLine(Uint8 alpha, const std::optional<Rect>& clip);
  void FillLineVertices();
  void DrawToast(const DrawCommand& command, const Affine& toWindow);
  void SetClip(const std::optional<Rect>& screenClip);
  bool CanvasCoversWindow();  // no bars to clear
  // An opaque picture over the whole canvas, unclipped and untinted by alpha.
  bool HidesCanvas(const DrawCommand& command, const Affine& screenToWindow);

  Window& window_;
  Fonts fonts_;
  Pictures pictures_;
  TextRenderer text_;
  Letterbox letterbox_;
  Vec2 screen_;  // the screen's design size for the frame being drawn
  std::vector<SDL_Vertex> lineVertices_;
  TexturePtr scratch_;  // for see-through lines
  SDL_Point scratchSize_{0, 0};
};

}  // namespace engine::sdl

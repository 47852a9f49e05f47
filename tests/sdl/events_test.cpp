// SDL events pushed into a real (offscreen) window reach the runtime's input in design pixels.
#include "engine/sdl/events.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/audio/audio_backend.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/screen.h"

namespace {

// Pushes SDL events into the queue and pumps them into a runtime, as the app's loop would. The
// mouse helper remembers whether the button is down, so that drags look as SDL reports them.
class EventsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The driver is read when SDL starts, so it has to be set before the session, and the session
    // must exist before the window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    session_.emplace();
    window_.emplace(engine::sdl::WindowOptions{640, 960, false, true});  // 50-pixel bars at 1/2
  }

  void Push(SDL_Event event) {
    // SDL_Event is a union whose mouse and key events keep windowID in the same place, so writing
    // it through button serves all the kinds pushed here.
    event.button.windowID = SDL_GetWindowID(&window_->window());
    SDL_PushEvent(&event);
  }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      // A motion event carries the buttons held during it; without the mask, a drag would look
      // like hovering.
      event.motion.state = held_ ? SDL_BUTTON_LMASK : 0;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
      held_ = type == SDL_MOUSEBUTTONDOWN;
    }
    Push(event);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    Push(event);
  }
  // Reads the queue first and then runs a frame, so the input can be checked afterwards. Returns
  // false once the run should end.
  bool PumpAndStep() {
    const bool open = engine::sdl::PumpEvents(*window_, runtime_.input());
    runtime_.AdvanceFrames(1);
    return open;
  }

  // Members are destroyed in reverse order, so the window goes before the SDL session it needs.
  std::optional<engine::sdl::Session> session_;
  std::optional<engine::sdl::Window> window_;
  engine::Runtime runtime_;
  bool held_ = false;
};

TEST_F(EventsTest, MouseIsTheFingerInDesignPixels) {
  Mouse(SDL_MOUSEMOTION, 100, 100);  // hovering is no touch
  ASSERT_TRUE(PumpAndStep());
  EXPECT_FALSE(runtime_.input().pointerHeld());

  // The left bar is 50 pixels wide and the scale 1/2: x is (320 - 50) / 0.5 = 540 and y is 480 /
  // 0.5 = 960, the middle of the design.
  Mouse(SDL_MOUSEBUTTONDOWN, 50 + 270, 480);
  PumpAndStep();
  EXPECT_TRUE(runtime_.input().pointerHeld());
  EXPECT_EQ(runtime_.input().pointerPosition(), (engine::Vec2{540, 960}));

  Mouse(SDL_MOUSEMOTION, 50 + 540, 960);
  PumpAndStep();
  EXPECT_EQ(runtime_.input().pointerPosition(), (engine::Vec2{1080, 1920}));

  Mouse(SDL_MOUSEBUTTONUP, 50, 0);
  PumpAndStep();
  EXPECT_FALSE(runtime_.input().pointerHeld());
}

// On a landscape window a screen laid out for it fills the window, and the finger is in its
// wider design pixels.
TEST_F(EventsTest, OnALandscapeScreenTheFingerIsInItsWiderDesignPixels) {
  // emplace destroys the portrait window before it opens this one.
  window_.emplace(engine::sdl::WindowOptions{960, 540, false, true});
  runtime_.scenes().root().AddChild("Layout").AddComponent<engine::ScreenLayout>();
  engine::SetWindowShape(window_->drawableSize());
  // The window shape is shared by the whole process. A destructor resets it even when an ASSERT
  // leaves the test early.
  struct PortraitAgain {
    ~PortraitAgain() { engine::SetWindowShape({}); }
  } portraitAgain;
  // The design height stays 1920 and the width follows the window: 1920 * 960 / 540 is about
  // 3413.3. One window pixel is then about 3.56 design pixels, and x 480 lands near 1706.7.
  const float wide = 1920 * 960 / 540.f;
  ASSERT_FLOAT_EQ(engine::ScreenSize().x, wide);

  Mouse(SDL_MOUSEBUTTONDOWN, 480, 270);
  PumpAndStep();
  EXPECT_NEAR(runtime_.input().pointerPosition().x, wide / 2, 0.01f);
  EXPECT_NEAR(runtime_.input().pointerPosition().y, 960, 0.01f);
  Mouse(SDL_MOUSEMOTION, 960, 540);
  PumpAndStep();
  EXPECT_NEAR(runtime_.input().pointerPosition().x, wide, 0.01f);
  EXPECT_NEAR(runtime_.input().pointerPosition().y, 1920, 0.01f);
  Mouse(SDL_MOUSEBUTTONUP, 960, 540);
  PumpAndStep();
}

TEST_F(EventsTest, EscapeIsTheBackKeyAndClosingEndsTheRun) {
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  PumpAndStep();
  EXPECT_TRUE(runtime_.input().GetKey(engine::Key::Back));
  Key(SDL_KEYUP, SDLK_ESCAPE);
  PumpAndStep();
  EXPECT_FALSE(runtime_.input().GetKey(engine::Key::Back));

  // A quit event belongs to no window, so it is pushed directly and not through Push.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(PumpAndStep());
}

// The watch is called as the event is sent, before the queue is read: an Android app paused there
// may never read it.
TEST_F(EventsTest, GoingToTheBackgroundOrEndingIsSeenAsItIsSent) {
  struct Case { Uint32 type; int calls; };
  const Case cases[] = {{SDL_APP_WILLENTERBACKGROUND, 1}, {SDL_APP_TERMINATING, 1}, {SDL_APP_DIDENTERBACKGROUND, 0},
                        {SDL_APP_WILLENTERFOREGROUND, 0}, {SDL_QUIT, 0}};
  for (const Case& c : cases) {
    int calls = 0;
    {
      // SDL calls event watches from within SDL_PushEvent, so the count is right without any
      // pumping. The inner block ends the watch before the same event is sent again.
      engine::sdl::LeaveWatch watch([&calls] { ++calls; });
      SDL_Event event{};
      event.type = c.type;
      SDL_PushEvent(&event);
      EXPECT_EQ(calls, c.calls) << c.type;
    }
    SDL_Event again{};
    again.type = c.type;
    SDL_PushEvent(&again);
    EXPECT_EQ(calls, c.calls) << c.type << ": the ended watch was called";
    // Nothing here reads the queue, so it is emptied to keep one case's events out of the next.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

}  // namespace

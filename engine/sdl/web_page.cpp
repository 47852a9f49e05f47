/*
 * Links the game to the browser page through inline JavaScript: it reads the page's address,
 * publishes the scene name, keeps a folder in IndexedDB and builds the Platform. Strings allocated
 * by the page are handed to C++, which frees them. Calls with a MAIN_THREAD prefix may come from
 * another thread; plain EM_ASM runs on the calling thread, so the functions using it for window or
 * document belong on the main one. MountPersistentFolder has to run before PersistFolder has any
 * effect.
 */
#include "engine/sdl/web_page.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/platform/desktop_platform.h"
#include "engine/platform/null_platform.h"

namespace engine::sdl::web {
namespace {

// Takes over a malloc'd string and frees it after copying. Null becomes an empty string.
std::string TakeString(char* owned) {
  std::unique_ptr<char, decltype(&std::free)> text(owned, &std::free);
  return text ? std::string(text.get()) : std::string();
}

// One slot, filled by MountPersistentFolder and called once the first read from IndexedDB ends.
void (*readyCallback)() = nullptr;

class PageUrlOpener final : public UrlOpener {
 public:
  // True means the link was passed to the browser; the result of window.open is not looked at, so
  // a blocked tab goes unnoticed.
  bool Open(const std::string& url) override {
    if (!IsOpenableUrl(url)) return false;
    MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
  }
};

class PageSharer final : public Sharer {
 public:
  explicit PageSharer(Toaster& toaster) : toaster_(toaster) {}

  bool Share(const ShareRequest& request) override {
    // The call returns before the player has chosen anything, so 1 means only that a share sheet
    // exists. A cancelled share rejects its promise, which the empty catch absorbs.
    const bool sheet = MAIN_THREAD_EM_ASM_INT({
      const text = UTF8ToString($0);
      if (navigator.share) {
        navigator.share({title: UTF8ToString($1), text: text}).catch(() => {});
        return 1;
      }
      if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
      return 0;
    }, request.text.c_str(), request.subject.c_str());
    // The picture's message takes precedence, so a request with a picture shows one toast even
    // when the text went to the clipboard.
    if (!request.picturePath.empty()) {
      toaster_.Show("The browser cannot share the picture; the text is shared alone", ToastLength::Long);
    } else if (!sheet) {
      toaster_.Show("This browser has no share sheet; the text was copied", ToastLength::Long);
    }
    return true;
  }

  // Both parts are encoded so that text cannot break the link: "a&b" travels as "a%26b".
  bool ComposeSms(const std::string& number, const std::string& body) override {
    MAIN_THREAD_EM_ASM({
      window.location.href = "sms:" + encodeURIComponent(UTF8ToString($0)) + "?body=" +
                             encodeURIComponent(UTF8ToString($1));
    }, number.c_str(), body.c_str());
    return true;
  }

 private:
  Toaster& toaster_;
};

// A browser tab cannot wake the player later, so a notification is a toast while they play.
class PageNotifier final : public Notifier {
 public:
  explicit PageNotifier(Toaster& toaster) : toaster_(toaster) {}
  // A notification with a positive delay is dropped, which leaves CancelAll nothing to cancel.
  void Schedule(const LocalNotification& notification) override {
    if (notification.delaySeconds <= 0) toaster_.Show(notification.title, ToastLength::Long);
  }
  void CancelAll() override {}

 private:
  Toaster& toaster_;
};

}  // namespace

namespace {
// Pointers are 32 bits in the browser's WebAssembly, so a string the page allocates comes back
// through EM_ASM_INT.
char* PageString(int address) { return reinterpret_cast<char*>(static_cast<std::intptr_t>(address)); }
}  // namespace

std::string PageOrigin() {
  return TakeString(PageString(EM_ASM_INT({ return allocateUTF8(window.location.origin); })));
}

// An absent name comes back as address 0, so it reads the same as a name given with no value.
std::string QueryValue(const std::string& name) {
  return TakeString(PageString(EM_ASM_INT({
    const value = new URLSearchParams(window.location.search).get(UTF8ToString($0));
    return value === null ? 0 : allocateUTF8(value);
  }, name.c_str())));
}

// Touches the page only when the name changes, so repeated calls are cheap. The remembered name
// starts empty, so publishing an empty name first does nothing.
void PublishScene(const std::string& name) {
  static std::string shown;
  if (name == shown) return;
  shown = name;
  EM_ASM({ document.body.dataset.scene = UTF8ToString($0); }, name.c_str());
}

// Exported with C linkage so that the page's script can call it by name. It runs even when the
// read failed, and the game then starts without the saved files.
extern "C" EMSCRIPTEN_KEEPALIVE void tarvix_persistent_folder_ready() {
  if (readyCallback) readyCallback();
}

// Returns before the folder is filled, since syncfs(true) loads from IndexedDB asynchronously;
// saved files can be read only once ready is called. The callback is stored first because the
// script reaches it later.
void MountPersistentFolder(const std::string& folder, void (*ready)()) {
  readyCallback = ready;
  EM_ASM({
    const folder = UTF8ToString($0);
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    Module.tarvixSync = ({running: false, again: false});  // parenthesised: EM_ASM splits at bare commas
    FS.syncfs(true, (error) => {
      if (error) console.error("tarvix: the saved game could not be read from the browser", error);
      Module._tarvix_persistent_folder_ready();
    });
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") Module._tarvix_persist_folder();
    });
  }, folder.c_str());
}

// Keeps one copy running at a time. Three calls during a copy all set the same again flag, so one
// further copy follows and picks up all their changes. Before mounting there is no sync state and
// the call does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void tarvix_persist_folder() {
  EM_ASM({
    const sync = Module.tarvixSync;
    if (!sync) return;
    if (sync.running) {
      sync.again = true;
      return;
    }
    const run = () => {
      sync.running = true;
      FS.syncfs(false, (error) => {
        if (error) console.error("tarvix: the game could not be saved in the browser", error);
        sync.running = false;
        if (sync.again) {
          // Cleared before the next run, so a call arriving during that run can ask for yet
          // another.
          sync.again = false;
          run();
        }
      });
    };
    run();
  });
}

// Queued to the main thread without waiting, so the files are not yet stored when this returns.
void PersistFolder() { MAIN_THREAD_ASYNC_EM_ASM({ Module._tarvix_persist_folder(); }); }

// The helpers keep references to the toaster. Moving its unique_ptr into the platform leaves the
// object where it is, but has to come after the last use of *toaster here.
Platform MakeWebPlatform(ToastQueue& queue) {
  Platform platform;
  auto toaster = std::make_unique<QueueToaster>(queue);
  platform.sharing = std::make_unique<PageSharer>(*toaster);
  platform.notifications = std::make_unique<PageNotifier>(*toaster);
  platform.rewardedVideo = std::make_unique<ClipRewardedVideo>(*toaster);
  platform.toasts = std::move(toaster);
  platform.urls = std::make_unique<PageUrlOpener>();
  platform.screenCapture = std::make_unique<NoScreenCapture>();
  return platform;
}

}  // namespace engine::sdl::web

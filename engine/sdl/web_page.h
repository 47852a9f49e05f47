// The page the web build runs in: its address, the browser's lasting storage for the data folder,
// and the device facilities a browser has. Only in the web build.
#pragma once

#include <string>

#include "engine/platform/platform.h"

namespace engine::sdl::web {

std::string PageOrigin();                        // "https://host:port" of the page
std::string QueryValue(const std::string& name); // ?seed=1 gives "1"; empty when absent
// Shows the open scene's name as the page's data-scene, where a browser test can wait for it.
void PublishScene(const std::string& name);

// Mounts the browser's IndexedDB storage at `folder`, reads what an earlier visit left there,
// then calls ready() on the main thread. From then on every written file is copied back (see
// PersistFolder), and once more when the page is hidden.
void MountPersistentFolder(const std::string& folder, void (*ready)());
// Copies the mounted folder into IndexedDB; calls during a copy are folded into one more copy.
// Any thread.
void PersistFolder();

// Links open in a new tab; sharing uses the browser's share sheet where it has one and the
// clipboard elsewhere, and says on screen that a picture cannot be shared; notifications and the
// rewarded video are drawn by the game.
Platform MakeWebPlatform(ToastQueue& queue);

}  // namespace engine::sdl::web

/*
 * Shows a share request on a card drawn by the game itself. Install() just stores a callback with
 * the platform; the first request then makes Ensure() build a node under the persistent root, and
 * Awake() creates the widgets that Show() fills. Show() also keeps the text and the edition,
 * because CopyText() needs them after the request is gone. Closing hides the content without
 * destroying it, so one instance serves request after request.
 */
#include "social/ShareDialog.h"

#include "Menu_Scripts/Edition.h"
#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"
#include "engine/ui/camera.h"
#include "engine/ui/toast.h"

namespace tarvix {
namespace {

constexpr ui::EditionText kTitle{"اشتراک گذاری", "Share"};
constexpr ui::EditionText kCopy{"کپی متن", "Copy text"};
constexpr ui::EditionText kClose{"بستن", "Close"};

}  // namespace

void ShareDialog::Show(const engine::ShareRequest& request) {
  text_ = request.text;
  english_ = ServerNamesEnglishEdition();
  const ui::Writing writing = ui::WritingOf(english_);
  if (request.subject.empty()) ui::SetText(*titleText, kTitle, english_);
  else ui::SetText(*titleText, request.subject, writing);
  ui::SetText(*bodyText, request.text, writing);
  ui::SetText(*copyCaption, kCopy, english_);
  ui::SetText(*closeCaption, kClose, english_);
  picture->node().SetActive(!request.picturePath.empty());
  // The growing number after "#" gives each shown picture a new name even when the path repeats:
  // "file:a.png#1" the first time, "file:a.png#2" the next.
  if (!request.picturePath.empty())
    picture->picture = "file:" + request.picturePath + "#" + std::to_string(++shownPictures_);
  content->SetActive(true);
}

void ShareDialog::CopyText() {
  if (auto& clipboard = engine::CurrentPlatform().clipboard) clipboard->SetText(text_);
  engine::ShowToast(english_ ? "Text copied" : engine::PersianDisplay("متن کپی شد"));
}

void ShareDialog::Close() { content->SetActive(false); }

void ShareDialog::Update() {
  if (isShown() && engine::CurrentInput().GetKeyDown(engine::Key::Back)) Close();
}

ShareDialog& ShareDialog::Ensure() {
  if (instance == nullptr) {
    engine::Node& holder = engine::Runtime::Current().scenes().persistentRoot().AddChild("ShareDialog");
    holder.AddComponent<engine::Canvas>();
    holder.drawOrder = 300;
    holder.AddComponent<ShareDialog>();
  }
  // This relies on Awake() having claimed the instance by the time AddComponent returns.
  return *instance;
}

void ShareDialog::Install() {
  engine::CurrentPlatform().shareDialog = [](const engine::ShareRequest& request) { Ensure().Show(request); };
}

void ShareDialog::Awake() {
  ClaimInstance(this);
  engine::Node& card = PoppingCard(node(), content, {960, 1500});
  titleText = &ui::Label(card, "Title", "", {800, 110}, {0, 650}, 68, ui::palette::kTitle, true);
  picture = &ui::Picture(card, "Picture", "", {420, 746}, {0, 200});
  picture->preserveAspect = true;
  bodyText = &ui::Label(card, "Text", "", {840, 340}, {0, -360}, 36, ui::palette::kInk);
  // Both buttons stand inside the card's rim.
  auto& copy = ui::PushButton(card, "Copy", "button_green", {400, 130}, {-200, -610}, engine::Color::White(),
                              kCopy.persian, [this] { CopyText(); });
  // The buttons are built with the Persian words; their captions are kept so that Show() can
  // rewrite them for the edition of each request.
  copyCaption = &ui::CaptionOf(copy);
  auto& close = ui::PushButton(card, "Close", "button_red", {300, 130}, {220, -610}, engine::Color::White(),
                               kClose.persian, [this] { Close(); });
  closeCaption = &ui::CaptionOf(close);
  // The card starts hidden, and isShown() stays false until the first Show(), so Update() ignores
  // the back key until then.
  content->SetActive(false);
}

}  // namespace tarvix

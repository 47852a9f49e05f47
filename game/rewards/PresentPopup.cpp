/*
 * Shows one server present at a time and carries out its action. ShowInformationPopup copies the
 * present, writes its texts, reveals the popup and starts LoadCover, which takes the picture from
 * the data folder or downloads and saves it first. The action button runs LaunchExternalUrl, which
 * opens the link, pays the gift if a stored flag says it is still unpaid, and closes the popup if
 * it did either. The copy in present_ ties these steps together, also for a download that ends
 * later.
 */
#include "rewards/PresentPopup.h"

#include <fstream>
#include <string>

#include "Helper_Scripts/Prefs.h"
#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "Popup_Scripts/PopupManager.h"
#include "engine/net/http_client.h"
#include "engine/platform/platform.h"
#include "engine/util/data_folder.h"
#include "engine/util/debug_log.h"

namespace tarvix {
namespace {

using engine::Color;

// Compares the first eight bytes with the PNG signature, so that an error page sent with a success
// status is not stored as a cover.
bool IsPng(const std::string& bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

// Covers and links come from the server's answer; only web addresses are fetched or opened, so
// an answer cannot point the device's opener at a local file or another app.
bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

// The id alone names the file: present 7 is kept as newsImage_7.png. LoadCover finds it there on
// later showings and skips the download.
std::filesystem::path PresentPopup::CoverFile(int presentId) {
  return engine::DataFolder() / ("newsImage_" + std::to_string(presentId) + ".png");
}

void PresentPopup::ShowInformationPopup(const ClientPresent& present) {
  // Must come before LoadCover, which reads the id and the picture address from this copy.
  present_ = present;
  ui::SetText(*titleText, present.Title, ui::WritingOf(english));
  ui::SetText(*descriptionText, present.Description, ui::WritingOf(english));
  content->SetActive(true);
  LoadCover();
}

void PresentPopup::LoadCover() {
  // Hidden first, so the previous present's picture does not stay up during a download or when
  // this present has no usable cover.
  cover->node().SetActive(false);
  const std::filesystem::path file = CoverFile(present_.PresentId);
  if (std::filesystem::exists(file)) {
    ShowCover(file);
    return;
  }
  if (!IsWebAddress(present_.ImageUrl)) return;
  engine::HttpRequest request;
  request.url = present_.ImageUrl;
  // The callback captures the path and the id by value and not the popup, which may be gone or
  // showing another present by the time the answer arrives.
  engine::GetAsync(std::move(request), [file, id = present_.PresentId](std::optional<engine::HttpResponse> response) {
    if (!response || !response->IsSuccess() || !IsPng(response->body)) {
      engine::DebugLog("Present cover: no picture for present " + std::to_string(id));
      return;
    }
    std::ofstream(file, std::ios::binary) << response->body;
    // If the cover of present 7 arrives while present 9 is on show, the file is still saved for
    // next time but the visible cover is left alone.
    if (instance && instance->present_.PresentId == id) instance->ShowCover(file);
  });
}

void PresentPopup::ShowCover(const std::filesystem::path& file) {
  cover->picture = "file:" + file.string();
  cover->node().SetActive(true);
}

void PresentPopup::LaunchExternalUrl() {
  bool acted = false;
  const std::string& link = present_.ExternalUrl;
  if (IsWebAddress(link) && engine::CurrentPlatform().urls) {
    engine::CurrentPlatform().urls->Open(link);
    acted = true;
  } else if (!link.empty()) {
    engine::DebugLog("Present: a link that is not a web address is not opened");
  }
  const auto claimed = keys::PrizeClaimed(present_.PresentId);
  // The flag is kept per present id, so pressing again, or showing the same present later, opens
  // the link without paying twice.
  if (present_.Gift > 0 && !Prefs::Get(claimed)) {
    const std::string coins = std::to_string(present_.Gift);
    if (PopupManager::instance)
      PopupManager::instance->ShowClaimPrize(present_.Gift, "شما " + coins + " سکه به عنوان هدیه \r\nدریافت نمودید",
                                             "You got " + coins + " coins as a gift");
    Prefs::Set(claimed, true);
    acted = true;
  }
  // With neither a link opened nor a gift paid, the popup stays open.
  if (acted) HideInformationPopup();
}

PresentPopup& BuildPresentPopup(engine::Node& parent, bool english) {
  engine::Node& holder = parent.AddChild("PresentPopup");
  holder.drawOrder = 52;
  auto& popup = holder.AddComponent<PresentPopup>();
  popup.english = english;
  // PoppingCard sets popup.content, which is null until then, so the dereference below has to
  // follow it.
  engine::Node& card = PoppingCard(holder, popup.content, {920, 1200});
  engine::Node& content = *popup.content;
  popup.cover = &ui::Picture(card, "Cover", "", {760, 420}, {0, 300});
  // Downloaded covers come in any shape; this keeps them from being stretched to 760 by 420.
  popup.cover->preserveAspect = true;
  ui::Picture(card, "Ribbon", "symbol_present", {150, 150}, {-360, 520});
  popup.titleText = &ui::Label(card, "Title", "", {820, 110}, {0, 20}, 62, ui::palette::kTitle, true);
  popup.descriptionText = &ui::Label(card, "Description", "", {820, 300}, {0, -170}, 42);
  ui::PushButton(card, "Action", "button_green", {520, 150}, {0, -440}, Color::White(), english ? "Get it" : "دریافت",
                 [&popup] { popup.LaunchExternalUrl(); }, ui::WritingOf(english));
  auto& close = ui::PushButton(card, "Close", "button_round_red", {110, 110}, {390, 530}, Color::White(), "",
                               [&popup] { popup.HideInformationPopup(); });
  ui::Picture(close.node(), "Icon", "icon_close", {60, 60}, {0, 2});
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix

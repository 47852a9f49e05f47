/*
 * Runs the shop's spider, which drops down with the daily gift, pays coins when tapped and climbs
 * away again. ShowSpider checks DailyGift, ClaimPrize pays, saves, schedules a reminder and
 * records the claim, and HideSpider plays the exit. The tap button's interactable flag limits each
 * appearance to one payment.
 */
#include "rewards/SpiderScript.h"

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "ui/Widgets.h"
#include "engine/tween/tweens.h"
#include "rewards/DailyGift.h"
#include "social/IntentManager.h"

namespace tarvix {
namespace {

// 86,400 seconds, the same day that DailyGift waits between claims, so the reminder comes about
// when the next gift is due.
constexpr double kDaySeconds = 24 * 60 * 60;

struct Reminder {
  const char* title;
  const char* message;
};
constexpr Reminder kPersianReminder{"اسپایدی با هدیه منتظر شماست", "با مراجعه به فروشگاه بازی جایزه خود را دریافت کنید"};
constexpr Reminder kEnglishReminder{"Spidey has a gift for you", "Visit the shop to get your prize"};

}  // namespace

void SpiderScript::ShowSpider(bool istutorial) {
  // The tutorial shows the spider even when no gift is due.
  if (!istutorial && !DailyGift::IsSpideyTime()) return;
  spider->SetActive(true);
  present->SetActive(true);
  prize->SetActive(false);
  panel->SetActive(true);
  button->interactable = true;
  // Stops a climb that is still running; otherwise it would pull against the drop, and its
  // completion would switch the spider off.
  engine::KillTweens(*spider);
  engine::LocalMoveTo(*spider, engine::Axis::Y, kShownHeight, 2).SetEase(engine::Ease::OutBounce).SetTarget(*spider);
}

void SpiderScript::HideSpider() {
  panel->SetActive(false);
  engine::KillTweens(*spider);
  // The body is switched off only when the climb of two seconds ends, so it stays visible on its
  // way up.
  engine::LocalMoveTo(*spider, engine::Axis::Y, kHiddenHeight, 2)
      .SetEase(engine::Ease::InBounce)
      .SetTarget(*spider)
      .OnComplete([this] { spider->SetActive(false); });
}

void SpiderScript::ClaimPrize() {
  // The spider can still be tapped while it climbs away, so the flag is cleared at the first tap
  // and set again only by ShowSpider.
  if (!button->interactable) return;
  button->interactable = false;
  GameManager& game = *GameManager::instance;
  game.PlayGetCoinClip();
  present->SetActive(false);
  prize->SetActive(true);
  // The last claim left the coin at 1.2; without the reset it would not grow again.
  prize->localScale = {1, 1, 1};
  // Tied to the prize node, so HideSpider's KillTweens on the spider does not stop it. It ends
  // after half a second, well within the climb.
  engine::ScaleTo(*prize, 1.2f, 0.5f).SetEase(engine::Ease::InCirc).SetTarget(*prize).OnComplete([this] {
    prize->SetActive(false);
  });
  HideSpider();
  game.player.CoinCount += kGiftCoins;
  game.player.Save();
  game.SetUiElements();
  const Reminder& reminder = english ? kEnglishReminder : kPersianReminder;
  IntentManager::ScheduleNotif(reminder.title, reminder.message, kDaySeconds);
  // Must precede the shop button's refresh, which depends on whether a gift is still due.
  DailyGift::MarkClaimed();
  if (MainMenuScript::instance) MainMenuScript::instance->SetShopButtonState();
}

SpiderScript& BuildSpider(engine::Node& shopPage, std::string_view caption, bool english) {
  engine::Node& holder = shopPage.AddChild("Spider");
  auto& script = holder.AddComponent<SpiderScript>();
  script.english = english;
  engine::Node& spider = holder.AddChild("Body");
  spider.localPosition = {0, SpiderScript::kHiddenHeight, 0};
  script.spider = &spider;
  ui::Picture(spider, "Thread", "", {6, 700}, {0, 380}, engine::Color::Bytes(90, 70, 60));
  // Fully transparent: an invisible tap area the same size as the face drawn over it.
  auto& button = ui::PushButton(spider, "Tap", "", {300, 300}, {0, 0}, engine::Color::Bytes(0, 0, 0, 0), "",
                                [&script] { script.ClaimPrize(); });
  script.button = &button;
  engine::Text& body = ui::Label(spider, "Face", "🕷️", {300, 300}, {0, 0}, 220);
  body.rightToLeft = false;
  script.present = &ui::Picture(spider, "Present", "symbol_present", {150, 150}, {0, -170}).node();
  engine::Node& prize = ui::Picture(spider, "Prize", "coin", {160, 160}, {0, -170}).node();
  script.prize = &prize;
  // A child of the holder and not of the body, so the caption stays still while the spider moves.
  engine::Node& panel = ui::Picture(holder, "Panel", "caption_plate", {700, 120}, {0, -100}).node();
  ui::Label(panel, "Text", caption, {660, 100}, {0, 4}, 48, engine::Color::White(), true, ui::WritingOf(english));
  script.panel = &panel;
  spider.SetActive(false);
  prize.SetActive(false);
  panel.SetActive(false);
  return script;
}

}  // namespace tarvix

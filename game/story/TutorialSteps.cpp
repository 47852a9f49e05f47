// The single-player steps: what the guide says and points at when the teaching levels load and
// finish, at the first extra word and at the notice of the merged donut parts.
#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Menu_Scripts/Edition.h"
#include "cookie/CupDummyAnswer.h"
#include "cookie/CookieLetter.h"
#include "cookie/LetterContainer.h"
#include "grid/Donut.h"
#include "grid/GeneralGameplayScripts.h"
#include "hints/CookieHelpScript.h"
#include "hints/HintScript.h"
#include "story/TutorialHand.h"
#include "story/TutorialScript.h"

namespace tarvix {

namespace {

// These levels serve both as load cases and in the finish checks that end the free hints, so the
// two ends stay in step.
constexpr int kFirstDonutLetterHintLevel = 37;
constexpr int kFirstDonutWordHintLevel = 45;
constexpr int kCookieFreeHelpLevel = 7;

// Once the state is "FinishedMenu" it is left alone, so replaying a level that calls this does not
// bring the prompt back.
void PromptShop() {
  if (Prefs::Get(keys::tutorialstate) != "FinishedMenu") Prefs::Set(keys::tutorialstate, std::string("promptShop"));
}

bool FreeHintLevel(int level) { return level == kFirstDonutLetterHintLevel || level == kFirstDonutWordHintLevel; }

// The first wheel letter showing `letter`, or null.
const CookieLetter* WheelLetter(std::string_view letter) {
  // A screen without a letter wheel gives null, the same answer as a letter that is not on it.
  if (LetterContainer::instance == nullptr) return nullptr;
  for (const CookieLetter* cookie : LetterContainer::instance->allCookies)
    if (cookie->Letter() == letter) return cookie;
  return nullptr;
}

// The first `count` tiles of the board that are not fixed in place.
std::vector<const Donut*> LooseTiles(std::size_t count) {
  // May return fewer than `count`, in board order. With tiles fixed, loose, fixed, loose, loose
  // and a count of 2, it returns the second and the fourth; callers must check the size.
  std::vector<const Donut*> loose;
  if (GeneralGameplayScripts::instance == nullptr) return loose;
  for (const Donut* tile : GeneralGameplayScripts::instance->donutList)
    if (!tile->Isfixed() && loose.size() < count) loose.push_back(tile);
  return loose;
}

}  // namespace

// --- Grid modes ------------------------------------------------------------------------------

void TutorialScript::CheckForTutorialLoadLevel(int level) {
  // Only the teaching level's own play is free: one left unfinished leaves the next level paid.
  if (HintScript::instance) HintScript::instance->isTutorial = false;
  // Comes after the reset above, so a free hint flag is cleared in this edition too, although none
  // of the grid talks are shown.
  if (IsEnglishEdition()) return;
  // The mode is read without a null check, so GameManager must exist before a grid level is
  // loaded.
  switch (GameManager::instance->selectedMode) {
    case GameplayModes::DonutMode_1: DonutLoadSteps(level); break;
    case GameplayModes::DonutMode_2: SecondDonutLoadSteps(level); break;
    case GameplayModes::BonzaMode: BonzaLoadSteps(level); break;
    default: break;
  }
}

// Runs after the caller has cleared the free hint flag, so the two hint levels can set it again
// here. The hint script is captured as a plain pointer and must outlive the talk.
void TutorialScript::DonutLoadSteps(int level) {
  HintScript* hints = HintScript::instance;
  switch (level) {
    case 1:
      Talk({"توی این بخش، جواب یا جواب ها کلمات\nچهار حرفی هستند و باید با جا به جا کردن حروف\nکلمه مورد نظر رو بدست بیاری"},
           [this, hints] {
             // Runs when the talk has closed and its panel is down, so the hand moves over the
             // live board. With fewer than two loose tiles there is no gesture, but the hint
             // buttons are still disabled.
             if (auto tiles = LooseTiles(2); tiles.size() == 2)
               hand->HintHandMove(tiles[0]->node().worldPosition(), tiles[1]->node().worldPosition());
             if (hints) hints->DisableHintButtons();
           });
      return;
    case 2:
      Talk({"توی یه سری از مراحل بعضی از حروف\nسبز هستن. این یعنی اینکه جای اون حروف\nدرسته و نیازی نیست بهشون دست بزنی."});
      return;
    case 3:
      Talk({"راستی حواست باشه اگه یه حرف رو سر\nجای درستش بزاری، سبز نمیشه، بلکه\nباید کل کلمه رو درست بسازی"});
      return;
    case 4:
      // Clears whatever an earlier step may have left up: the dimming panel, a copied button or
      // the hand. Without it a leftover panel would go on swallowing touches on this level.
      EndPointing();
      return;
    case 21:
      Talk({"توی این مرحله باید 2 کلمه بسازی. \nیادت باشه گفته بودم که همه جوابای \nبازی 4 حرفی هستن.",
            "الان حرف 'گ' بین دو کلمه مشترکه. \nکلمه اول با 'گ' تموم میشه و کلمه دوم \nبا 'گ' شروع میشه. برای راهنمایی کلمه دوم \n'گوشت' هستش"});
      return;
    case kFirstDonutLetterHintLevel:
      // Without the hint script there is no button to point at, so the talk is skipped as well.
      if (hints == nullptr) return;
      // Set before the talk and kept until this level is finished or another grid level loads, so
      // leaving midway cannot make a later level free.
      hints->isTutorial = true;
      Talk({"هرچی بری جلوتر، بازی سخت تر میشه. \nراهنمایی ها اینجور جاها خیلی به درد می خورن. \nمثلا شاید بخوای جای درست یک حرف رو بدونی..."},
           [this, hints] { HintButtonStep(*hints->LetterHintButton); });
      return;
    case 41:
      Talk({"راستی تا حالا به جهت فلش ها دقت کردی؟ \nفلش ها نشون میدن که کلمه رو از کدوم \nسمت باید بسازی"});
      return;
    // Same course as the letter hint level, but pointing at the word hint button; PointAtHintCopy
    // replaces any copy left from the letter hint.
    case kFirstDonutWordHintLevel:
      if (hints == nullptr) return;
      hints->isTutorial = true;
      Talk({"بعضی وقتها مرحله سخته و دونستن \nیکی از کلمات میتونه کمک بزرگی باشه"},
           [this, hints] { HintButtonStep(*hints->WordHintButton); });
      return;
    default:
      return;
  }
}

// The level number counts within the selected mode, so level 1 here is separate from level 1 in
// DonutLoadSteps.
void TutorialScript::SecondDonutLoadSteps(int level) {
  if (level != 1) return;
  Talk({"توی این بخش مثل بخش اول تمامی جواب ها \n4 حرفی هستن. اما حالت منظم قبل رو ندارن",
        "از طرفی مثل بخش اول دیگه معنی کلمه هم ندارن. \nفقط جهت یادآوری حواست به جهت فلش ها باشه"});
}

void TutorialScript::BonzaLoadSteps(int level) {
  if (level != 1) return;
  Talk({"توی این بخش دیگه جواب ها الزاما 4 حرفی \nنیستن و تعداد حروف رو می تونی از سطر و \nستون تشخیص بدی",
        "اما تمامی جواب ها وجه مشترکی دارند \nکه خودم اون بالا بهت سرنخ میدم",
        "جواب ها همگی از راست به چپ و \nاز بالا به پایین هستند"});
}

// --- Word-connect ----------------------------------------------------------------------------

void TutorialScript::CheckForCookieTutorialLoadLevel(int level) {
  CookieHelpScript* help = CookieHelpScript::instance;
  // Assigned on every load rather than only set, so one line both grants and withdraws the free
  // help: level 7 gives true, level 8 gives false even if 7 was left unfinished.
  if (help) help->isTutorial = level == kCookieFreeHelpLevel;
  switch (level) {
    case 1:
      Talk({"توی این بخش، با حروفی که در اختیار\nداری باید کلمات معنادار بسازی",
            "مثلا توی این مرحله همونطور که در \nقسمت بالا میبنی باید دو تا کلمه \nسه حرفی بسازی"},
           [this] {
             // The three letters are looked up by exact text and passed in spelling order, so the
             // hand traces خاک across the wheel. If one is missing, the gesture is left out rather
             // than drawn in part.
             const CookieLetter* kh = WheelLetter("خ");
             const CookieLetter* alef = WheelLetter("ا");
             const CookieLetter* kaf = WheelLetter("ک");
             if (kh && alef && kaf)
               hand->HintHandMove_2(kh->node().worldPosition(), alef->node().worldPosition(), kaf->node().worldPosition());
           });
      return;
    case kCookieFreeHelpLevel:
      if (help == nullptr) return;
      Talk({"بعضی وقتا یه کمک کوچیک چیز بدی نیست\n استفاده از راهنمایی تو این مرحله رایگانه\nپس با خیال راحت ازش استفاده کن"},
           [this, help] {
             // Unlike HintButtonStep, this does not raise the panel, so the board stays bright and
             // playable. isPointing() is therefore false and the back key is not taken by this
             // step; the copy goes away when pressed or when the level finishes.
             PointAtHintCopy(*help->hintButton);
           });
      return;
    case 10:
      // Stored before the talk begins, so the prompt does not depend on the player reading to the
      // end.
      PromptShop();
      Talk({"بعضی مراحل کلمات خیلی سختی دارن که با ستاره \nمشخص شدن، برای رد کردن مرحله لازم نیست حتما \nاین جواب ها رو پیدا کنی. اما اگه بتونی اون \nکلمات رو حدس بزنی جایزه خیلی خوبی میگیری",
            "مثلا جواب سخت این مرحله کلمه 'دهر' هست"});
      return;
    case 45:
      Talk({"بعضی وقتا مثل این مرحله قسمت بالا به شکل جدول \nمتقاطع میشه. اینطوری وقتی یه جواب رو پیدا کنی  \nبا توجه به حروف مشترک راحتتر می تونی بقیه  \nجوابا رو حدس بزنی",
            "حواست باشه همه جوابا از بالا به پایین و \nاز راست به چپ هستن. راستی یکی از جوابای \nاین مرحله 'کاتر' هستش"});
      return;
    default:
      return;
  }
}

// --- Level finish ----------------------------------------------------------------------------

namespace {
// Views a literal with static storage, so Talk can keep it after the finish check has returned.
constexpr std::string_view kRewardsLine =
    "وقتی یه مرحله رو تموم کنی، سکه و تارویکس\n جایزه می گیری. با سکه می تونی از راهنمایی\n استفاده کنی و با تارویکس می تونی توی جدول\nمسابقات از دیگران جلو بزنی";
}  // namespace

void TutorialScript::CheckForTutorialLevelFinish(int level) {
  if (IsEnglishEdition()) return;
  switch (level) {
    case 1:
      // The gesture from the level's opening may still be running, and the result screen must
      // start without it.
      hand->Hide();
      // The amounts are copied above the panel so they stay visible while the guide explains them.
      // The ending hides them before the next level button is pointed at.
      ShowResultCopies(true);
      Talk({kRewardsLine}, [this] {
        ShowResultCopies(false);
        PointAtNextLevelButton();
      });
      return;
    case 2:
      // Nothing is said here: the panel goes up at once with the button's copy. If there is no
      // finish popup, the call does nothing and the screen is not dimmed.
      PointAtNextLevelButton();
      return;
    case 3:
      PointAtNextLevelButton();
      PromptShop();
      return;
    default:
      // Finishing level 37 or 45 ends its free hints; finishing level 38, for example, leaves the
      // flag untouched.
      if (FreeHintLevel(level) && HintScript::instance) HintScript::instance->isTutorial = false;
      return;
  }
}

void TutorialScript::CheckForTutorialCookieLevelFinish(int level) {
  if (level == 1) {
    hand->Hide();
    ShowResultCopies(true);
    Talk({kRewardsLine}, [this] {
      ShowResultCopies(false);
      PointAtNextLevelButton();
    });
  } else if (level == kCookieFreeHelpLevel) {
    // Besides ending the free help, this removes the hint copy and the hand, which stay up if the
    // player finished without pressing the copy.
    if (CookieHelpScript::instance) CookieHelpScript::instance->isTutorial = false;
    if (hintCopy_) hintCopy_->SetActive(false);
    hand->Hide();
  }
}

// --- Extra words and the merged donut parts ---------------------------------------------------

void TutorialScript::ShowFirstTimeDummyAnswerTut() {
  Talk({"بعضی وقتا ممکنه کلمه معناداری بسازی \nکه البته جزو جوابای اون مرحله نباشه. \nاما نگران نباش ما امتیاز اونها \nرو هم بهت میدیم.",
        "وقتی امتیازت در کلمات اضافی به اندازه\r\nکافی رسید میتونی با زدن روی دکمه، \r\nجایزه ات رو دریافت کنی"},
       [] {
         // The counter is refreshed only after the last line is read, and only if the cup is on
         // this screen.
         if (CupDummyAnswer::instance) CupDummyAnswer::instance->SetCounterText();
       });
}

void TutorialScript::CheckForDonutLevelsCombinedAlert() {
  // An empty value means the notice has not been shown yet.
  if (!Prefs::Get(keys::isDonutLevelsCombinedAlerted).empty()) return;
  const std::vector<std::string>* merged =
      GameManager::instance->player.CompletedLevels(GameplayModes::DonutMode_2, Lang::Fa);
  // A player with no finished levels in the second donut mode has no progress to be reassured
  // about. The key is not written here, so the check is made again next time.
  if (merged == nullptr || merged->empty()) return;
  // Written before the talk, so leaving in the middle of the notice still counts as having seen
  // it.
  Prefs::Set(keys::isDonutLevelsCombinedAlerted, std::string("done"));
  Talk({"در این آپدیت مراحل بخش های شیرینی و تنقلات \nبا یکدیگر ادغام شده اند، اما نگران پیشرفت \nخود در بخش تنقلات نباشید"});
}

}  // namespace tarvix

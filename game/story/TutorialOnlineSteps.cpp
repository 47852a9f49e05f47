// The online steps: the first visit of the character screen, the versus screen and the match, the
// result after the first won match, and the first wheel of a VIP match. They run while the online
// tutorial is available (a login that brings back an account ends it) and by the play count.
#include "Helper_Scripts/Prefs.h"
#include "story/TutorialScript.h"

namespace tarvix {

namespace {

bool OnlineStepDue(int playCount) {
  return Prefs::Get(keys::OnlineTutorialAvailable) && Prefs::Get(keys::OnlinePlayCount) == playCount;
}

}  // namespace

void TutorialScript::CheckOnlinecharacterSelect() {
  if (!OnlineStepDue(0)) return;
  Talk({"اینجا می تونی از بین شخصیت های \r\nبازی هر کدوم رو که بیشتر دوست \r\nداری برای بازی با حریفت انتخاب کنی. ",
        "هرچی شخصیتی که انتخاب می کنی \r\nخاص تر باشه، قبل از بازی به حریفت \r\nداری نشون میدی که قراره با کی طرف شه"});
}

bool TutorialScript::CheckBeforeMatchTutorial(std::function<void()> release) {
  if (!OnlineStepDue(0)) return false;
  Talk({"اینجا می تونی برای حریفت استیکر \r\nبفرستی و قبل از شروع بازی برای \r\nهم رجز بخونین",
        "استیکرهای باحالتر هم تو بازی \r\nهست که می تونی از بینشون موقع \r\nرجز خونی انتخاب کنی"},
       std::move(release));
  return true;
}

bool TutorialScript::CheckOnlineGameplayTutorial(std::function<void()> release) {
  if (!OnlineStepDue(0)) return false;
  Talk({"اصل بازی همینجاست. باید سریعتر \r\nاز حریف کلمه بسازی. هرچی کلمه ای \r\nکه میسازی طولانی تر باشه، امتیاز \r\nبالاتری می گیری",
        "بعد از ساختن هر کلمه، حروف داخل \r\nبشقاب عوض میشن پس بهتره با \r\nتمرکز بالا به بازی مشغول شی",
        "راستی رنگ بشقاب هم می تونه بهت\r\n کمک کنه که بدونی نسبت به \r\nحریف عقبی یا جلو",
        "هرچی بشقاب سبزتر باشه یعنی\r\n جلوتر هستی و هرچی قرمزتر \r\nبشه یعنی عقبتر هستی",
        "حریفت ایندفعه خوابش برده!!!!\r\n برو ببینم چیکار می کنی"},
       std::move(release));
  return true;
}

void TutorialScript::CheckAfterMatchTutorial() {
  if (!OnlineStepDue(1)) return;
  Talk({"بعد از بازی، میایم صفحه نتایج",
        "اگر برنده بازی باشی، جایزت رو \r\nدریافت می کنی و بعدش می تونی \r\nیه دست دیگه بازی کنی یا \r\nاینکه به صفحه اصلی برگردی"});
}

void TutorialScript::CheckOnlineWheelOfChanceTutorial() {
  if (!Prefs::Get(keys::OnlineTutorialAvailable) || Prefs::Get(keys::OnlineWheelOfChanceTut2)) return;
  Prefs::Set(keys::OnlineWheelOfChanceTut2, true);
  Talk({"چقدر عالی، اولین بردت رو در \r\nاین بخش تبریک می گم",
        "این بخش علاوه بر جوایز بهتر، یه جایزه\r\nخیلی ویژه هم داره. جوایز هر دوره رو \r\nمیتونی در صفحه اول بخش آنلاین با زدن \r\nروی دکمه توضیحات بیشتر' ببینی",
        "برای برنده شدن کافیه، کلیه \r\nحروف رمز جدول رو که بالای \r\nگردونه می بینی به دست بیاری",
        "برای اینکه کارت راحت تر بشه، می تونی \r\nاگر گردونه، جایی که میخواستی \r\nنایستاد، گردونه رو دوباره بچرخونی",
        "با آرزوی موفقیت"});
}

}  // namespace tarvix

// The online area's popups: the match-type descriptions, the shared message popup, the
// no-connection popup (closing it leaves the area) and the congratulation popup.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

inline constexpr std::string_view kOnlineServerProblemText =
    "متاسفانه اشکالی در ارتباط با سرور \r\n پیش آمده، ارتباط اینترنت خود را \r\n بررسی کرده و چند لحظه دیگر \r\nدوباره تلاش نمایید  ";
inline constexpr std::string_view kOnlineServerUpdatingText =
    "با عرض پوزش سرور بازی در حال بروزرسانی \r\n است لطفا چند دقیقه دیگر برای بازی \r\n در بخش آنلاین تلاش کنید";
inline constexpr std::string_view kNoConnectionText =
    "دسترسی شما به اینترنت دچار مشکل شده است.\r\n لطفا موارد زیر را بررسی کنید: \r\n-  اتصال به اینترنت \r\n-  کیفیت اتصال به اینترنت";

class OnlineMenuPopupManager : public engine::Component, public engine::SingleInstance<OnlineMenuPopupManager> {
 public:
  engine::Node* infoPopup = nullptr;
  engine::Text* infoText = nullptr;
  engine::Node* noConnectionPopup = nullptr;
  engine::Text* noConnectionText = nullptr;
  engine::Node* congratPopup = nullptr;
  engine::Text* congratText = nullptr;
  std::vector<engine::Node*> popups;  // every popup CloseAllPopups hides

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

  void ShowInfoPopup(std::string_view text);  // "&" breaks the line
  void HideInfoPopup();
  void ShowSorryPopup(std::string_view text);
  void HidePopup();
  void ShowNoConnection(std::string_view text);  // the text is ignored: the message is fixed
  void CloseNoConnectionPopup();
  void ShowCongratPopup(std::string_view congratulation);
  void CloseAllPopups();

  bool isNoConnectionShown() const;
};

// "a&b" -> "a\r\nb"
std::string BreakAtAmpersands(std::string_view text);

}  // namespace tarvix

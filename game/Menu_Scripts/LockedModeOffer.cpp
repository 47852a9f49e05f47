/*
 * Picks the text and coin price offered for a locked mode.
 */
#include "Menu_Scripts/LockedModeOffer.h"

namespace tarvix {

LockedModeOffer OfferFor(GameplayModes mode, Lang modeLanguage) {
  // Language is tested before mode, so a locked English part costs 2000 whichever mode it is;
  // BonzaMode costs 400 in Persian but 2000 in English.
  if (modeLanguage == Lang::En)
    return {"شما باید 30 مرحله فارسی از این بخش\nرا بازی کنید تا بخش انگلیسی آزاد شود", 2000,
            "Finish 30 Persian levels of this part\nto unlock its English levels"};
  switch (mode) {
    case GameplayModes::DonutMode_1:
      return {"شما باید 30 مرحله از بخش مربا\nرا بازی کنید تا این بخش آزاد شود", 200,
              "Finish 30 Jam levels\nto unlock this part"};
    case GameplayModes::BonzaMode:
      return {"شما باید 30 مرحله از بخش شیرینی\nرا بازی کنید تا این بخش آزاد شود", 400,
              "Finish 30 Donut levels\nto unlock this part"};
    case GameplayModes::DonutMode_2:
      return {"شما باید تمام مراحل بخش شیرینی\nرا بازی کنید تا این بخش آزاد شود", 2000,
              "Finish every Donut level\nto unlock this part"};
    // CookieMode and JellyMode have no text of their own and get an empty message.
    default:
      return {"", 2000};
  }
}

}  // namespace tarvix

// A present from the server: a title, a description, a cover picture, an optional link and an
// optional coin gift paid once.
#pragma once

#include <filesystem>

#include "WebService_Scripts/Models/Result/InitialDataResults.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class PresentPopup : public engine::Component, public engine::SingleInstance<PresentPopup> {
 public:
  engine::Node* content = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* descriptionText = nullptr;
  engine::Image* cover = nullptr;
  bool english = false;  // built for the English hub, whose presents the server writes in English

  void ShowInformationPopup(const ClientPresent& present);
  void LaunchExternalUrl();  // the action button: the link, the gift, or neither
  void HideInformationPopup() { content->SetActive(false); }
  const ClientPresent& present() const { return present_; }

  static std::filesystem::path CoverFile(int presentId);  // the cover's copy in the data folder

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void LoadCover();
  void ShowCover(const std::filesystem::path& file);
  ClientPresent present_;
};

PresentPopup& BuildPresentPopup(engine::Node& parent, bool english);

}  // namespace tarvix

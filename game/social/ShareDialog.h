// The desktop's share sheet: the text and picture that would be shared, with a button that
// copies the text to the clipboard. Lives for the whole run, above every screen.
#pragma once

#include <string>

#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class ShareDialog : public engine::Component, public engine::SingleInstance<ShareDialog> {
 public:
  engine::Node* content = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* bodyText = nullptr;
  engine::Image* picture = nullptr;
  engine::Text* copyCaption = nullptr;
  engine::Text* closeCaption = nullptr;

  // In the words of the edition the server names, as what is shared is.
  void Show(const engine::ShareRequest& request);
  void CopyText();
  void Close();
  bool isShown() const { return content->activeSelf(); }

  // The dialog of the run, created on first use; Install() points the platform's share
  // dialog at it.
  static ShareDialog& Ensure();
  static void Install();

  void Awake() override;
  void Update() override;  // the back key closes it
  void OnDestroy() override { ReleaseInstance(); }

 private:
  std::string text_;
  bool english_ = false;
  int shownPictures_ = 0;  // the same file rewritten is a new picture
};

}  // namespace tarvix

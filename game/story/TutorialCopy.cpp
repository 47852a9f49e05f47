/*
 * Rebuilds the look of a node tree under another parent. CopyTree() goes down through the active
 * children and copies transforms, pictures and texts, leaving other components behind. CopyLook()
 * then corrects the root alone, since the children's local values remain right relative to it.
 * Each copied text gets a TextMirror that follows its original from then on.
 */
#include "story/TutorialCopy.h"

#include "engine/ui/image.h"

namespace tarvix {

namespace {

void CopyGraphics(const engine::Node& source, engine::Node& copy) {
  if (const auto* image = source.GetComponent<engine::Image>()) {
    auto& own = copy.AddComponent<engine::Image>(image->picture);
    own.color = image->color;
    own.raycastTarget = image->raycastTarget;
    own.fillAmount = image->fillAmount;
    own.preserveAspect = image->preserveAspect;
  }
  if (auto* text = source.GetComponent<engine::Text>()) {
    auto& own = copy.AddComponent<engine::Text>(text->text);
    own.color = text->color;
    own.font = text->font;
    own.fontSize = text->fontSize;
    own.horizontalAlign = text->horizontalAlign;
    own.verticalAlign = text->verticalAlign;
    own.rightToLeft = text->rightToLeft;
    own.wrap = text->wrap;
    own.lineSpacing = text->lineSpacing;
    copy.AddComponent<TextMirror>().source = text;
  }
}

engine::Node& CopyTree(const engine::Node& source, engine::Node& parent) {
  engine::Node& copy = parent.AddChild(source.name);
  copy.localPosition = source.localPosition;
  copy.localScale = source.localScale;
  copy.rotationZ = source.rotationZ;
  copy.size = source.size;
  copy.drawOrder = source.drawOrder;
  CopyGraphics(source, copy);
  for (const auto& child : source.children())
    if (child->activeSelf() && !child->isDestroyed()) CopyTree(*child, copy);
  return copy;
}

}  // namespace

void TextMirror::LateUpdate() {
  auto* own = GetComponent<engine::Text>();
  // When the original is gone, or this node has no text, nothing is written and the copy keeps its
  // last words.
  if (const engine::Text* original = source.get(); original && own) own->text = original->text;
}

engine::Node& CopyLook(const engine::Node& source, engine::Node& parent) {
  engine::Node& copy = CopyTree(source, parent);
  const engine::Vec3 sourceScale = source.lossyScale();
  const engine::Vec3 parentScale = parent.lossyScale();
  // Dividing by the parent's world scale cancels it: a source at 0.5 under a parent at 2 gets
  // 0.25, which shows as 0.5 again. The parent's x and y scale must not be 0.
  copy.localScale = {sourceScale.x / parentScale.x, sourceScale.y / parentScale.y, 1};
  copy.rotationZ = source.worldRotationZ() - parent.worldRotationZ();
  copy.SetWorldPosition(source.worldPosition());
  return copy;
}

}  // namespace tarvix

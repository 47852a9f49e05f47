/*
 * Applies the edition once, in Start: a node is kept or hidden, and a text may change its font.
 */
#include "effects/EditionLooks.h"

#include "Menu_Scripts/Edition.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace tarvix {

void VisibleState::Start() { node().SetActive(isEn == IsEnglishEdition()); }

void FontState::Start() {
  if (!IsEnglishEdition() || fontEn.empty()) return;
  if (auto* text = GetComponent<engine::Text>()) text->font = fontEn;
}

}  // namespace tarvix

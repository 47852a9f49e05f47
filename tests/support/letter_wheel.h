// Tracing words on the letter wheel with the pointer, as a player's finger does.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cookie/LetterContainer.h"
#include "cookie/WordText.h"
#include "engine/runtime/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"

namespace tarvix::testing {

inline engine::Vec2 ScreenPoint(const engine::Node& node) { return engine::CanvasToScreen(node.worldPosition().xy()); }

// The wheel letters that spell `word`, each used once.
inline std::vector<engine::Node*> LettersOf(const std::string& word) {
  std::vector<engine::Node*> nodes;
  std::vector<bool> used(LetterContainer::instance->allCookies.size());
  for (const std::string& letter : SplitLetters(word)) {
    for (size_t i = 0; i < used.size(); ++i) {
      if (!used[i] && LetterContainer::instance->allCookies[i]->Letter() == letter) {
        used[i] = true;
        nodes.push_back(&LetterContainer::instance->allCookies[i]->node());
        break;
      }
    }
  }
  EXPECT_EQ(nodes.size(), SplitLetters(word).size()) << "the wheel cannot spell " << word;
  return nodes;
}

// Finger down on the first letter, through the others, lifted on the last.
inline void Trace(engine::Runtime& runtime, const std::vector<engine::Node*>& letters) {
  runtime.input().PointerDown(ScreenPoint(*letters.front()));
  runtime.AdvanceFrames(1);
  for (size_t i = 1; i < letters.size(); ++i) {
    runtime.input().PointerMove(ScreenPoint(*letters[i]));
    runtime.AdvanceFrames(1);
  }
  runtime.input().PointerUp(ScreenPoint(*letters.back()));
  runtime.AdvanceFrames(1);
}

}  // namespace tarvix::testing

#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

class TutorialHighlighterMask;

enum class TutorialHighliterType : std::int32_t {
    None = 0,
    UiHighlighter = 1,
    BoardHighlighter = 2,
    FakeHighlighter = 3,
};

// One cut-out of the dim background and the kind of highlight it serves.
struct HighlighterData {
    TutorialHighliterType tutorialHighliterType = TutorialHighliterType::None;
    Engine::Ref<TutorialHighlighterMask> transform;
};

}  // namespace Orvyn::CoreGame

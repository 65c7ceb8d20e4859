#pragma once

namespace Engine {
class Text;
}

namespace Orvyn::Feature::AdPass {

// Writes a remaining time (seconds, below 0 read as 0) in the game's duration form
// (Utility::GetFormatTimeSpan: "{0}d {1}h", "{0}h {1}m", "{0}m {1}s" or "{0}s") into the label.
// The text is composed in place and the label is touched only when it changes: the pass's
// countdowns tick on the map's idle frames, where the composite formatter would allocate.
void WriteCountdown(Engine::Text* label, double remainingSeconds);

}  // namespace Orvyn::Feature::AdPass

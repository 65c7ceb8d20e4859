#pragma once

#include <string>

#include "meta/dialogue/dialogue_types.h"

namespace Engine {
class Transform;
}

namespace Orvyn::MetaGame::DialogSystem {

class DialogsView;

// The conversation player's faces: the chat screen, the line views by bubble kind and side,
// and the bubbles by kind, size and side, which the variation asset names by address.
struct DialoguePrefabs {
    static constexpr const char* kDialogsView = "Dialogue/DialogsView";

    // "Dialogue/Bubble/SIMPLE_SMALL_LEFT" and so on, for every kind, size and side.
    static std::string BubbleAddress(DialogViewType type, DialogBackgroundSize size, DialogViewDirection direction);
    // "Dialogue/Line/SIMPLE_LEFT" and so on.
    static std::string LineAddress(DialogViewType type, DialogViewDirection direction);

    // Registers the bubble and line view templates, replacing earlier ones.
    static void Register();
    // The chat screen, inactive, on its own canvas of `canvasOrder` under `parent`, with the
    // line view templates wired (registered first).
    static DialogsView* Build(Engine::Transform* parent, int canvasOrder);
};

}  // namespace Orvyn::MetaGame::DialogSystem

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class GameplayView;
class TapTutotialStep;
class Tutorial;

// The first-time tutorial as the main scene's builder places it: tap steps on the merge board's
// heads-up bar (the to-do button, the shop button), a merge of two equal items on the board,
// then back to the map, which the last tap opens. It runs with saving off and switches saving on at its end; every step saves
// the tutorial records when it ends (parked until then). The tutorial object is left inactive:
// TutorialManager::Init activates it.
//
// The chat bubble belongs to the tutorial presentation; the hooks show it with a localisation
// term when a step shows and hide it when the step ends. Without hooks no chat is shown. The
// bubble is placed at an anchor above the step's button ("ChatLocation", a child of the
// button), never on the button itself: the bubble draws above the lifted button and would
// hide what the player is asked to tap.
struct FtueTutorialBuilder {
    struct ChatHooks {
        std::function<void(const std::string& term, Engine::Transform* location)> show;
        std::function<void()> hide;
    };

    // The English texts are under assets/localisation/tutorial/.
    static constexpr const char* kTodoTerm = "FTUE_Todo";
    static constexpr const char* kShopTerm = "FTUE_Shop";
    static constexpr const char* kMapTerm = "FTUE_Map";
    static constexpr const char* kMergeTerm = "FTUE_Merge";
    // The starting board's two equal pizzas (row, column): the first is dragged onto the second.
    struct CellAt {
        int row;
        int column;
    };
    static constexpr CellAt kMergeFrom{1, 3};
    static constexpr CellAt kMergeOnto{1, 4};
    // The board highlighter reaches this share of a cell past both cells' centres.
    static constexpr float kMergeHighlightMargin = 1.2f;
    // How far above the middle of the two cells the bubble stands, in board units.
    static constexpr float kMergeChatRise = 2.2f;
    // The seconds before each step shows (the board's curtain has just hidden).
    static constexpr float kStepDelay = 0.5f;
    // How far above its button's centre the bubble's centre sits, in the bar's canvas units:
    // half a button, half the bubble with its guide, and a margin.
    static constexpr float kChatRise = 260.0f;
    static constexpr const char* kChatLocationName = "ChatLocation";

    // The targets are the named buttons under the bar's object ("TodoButton", "ShopButton",
    // "MapButton"); a missing one is logged and its step points at nothing. The merge finds
    // its cells on the open board when it shows; without two equal items it is skipped.
    static Tutorial* Build(Engine::Transform* parent, GameplayView* gameplayView, ChatHooks chat = {});

    // The target draws above the dim while the step shows, and the UI highlighter over it takes
    // the tap (the lift closes the highlighter's cut, so only the target itself shows through).
    static void LiftWhileShown(TapTutotialStep* step, Engine::Transform* target);
    // The step shows the chat's `term` at `location` and hides the chat when it ends.
    static void ChatWhileShown(TapTutotialStep* step, const ChatHooks& chat, std::string_view term,
                               Engine::Transform* location);
};

}  // namespace Orvyn::CoreGame

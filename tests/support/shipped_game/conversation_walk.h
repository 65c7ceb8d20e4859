#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/engine.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/dialogue/dialogs_view.h"
#include "support/shipped_game/scene_taps.h"

// A player reading a conversation of the shipped game through: a tap on the chat for every
// further line, then the continue button, each where it is drawn.
namespace ConversationWalk {

using Orvyn::MetaGame::DialogSystem::DialogsView;

// The conversation player while a conversation is on screen; null otherwise.
inline DialogsView* ShownConversation(const Orvyn::KestrunFramework::CustomBehaviour& game) {
    auto* view = game.FindOne<DialogsView>();
    return view && view->gameObject()->activeInHierarchy() && view->_conversationDataSO ? view : nullptr;
}

// Taps the chat until the last line is out, then continue; the id of the conversation read.
inline std::string ReadThrough(const Orvyn::KestrunFramework::CustomBehaviour& game, double dt) {
    DialogsView* view = ShownConversation(game);
    EXPECT_NE(view, nullptr) << "no conversation on screen";
    if (!view) return {};
    const std::string id = view->_conversationDataSO->conversationId;
    Engine::GameObject* chat = view->parentTransform->parent()->gameObject();
    for (std::size_t taps = 0; !view->_continueButton->gameObject()->activeInHierarchy(); ++taps) {
        if (taps > view->_conversationDataSO->dialogDatas.size()) {
            ADD_FAILURE() << "the chat's taps never brought the continue button";
            return id;
        }
        SceneTaps::TapOn(chat, dt);
        Engine::Step(dt);
    }
    // The lines ease in; the player reads before going on.
    Engine::Step(0.5);
    SceneTaps::Click(view->_continueButton.get(), dt);
    return id;
}

}  // namespace ConversationWalk

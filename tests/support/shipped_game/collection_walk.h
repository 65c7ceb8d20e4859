#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/loop/engine.h"
#include "features/collection/views/collection_view.h"
#include "features/collection/views/packet_unlock_view.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/scene_taps.h"

// A player meeting the collection's first pack on the map: the collection's conversation read
// through, the pack opened card by card with taps on it, its cards collected with the claim
// button; then the collection tutorial's tap on the bottom bar's button, which opens the
// collection screen.
namespace CollectionWalk {

using Orvyn::Collections::CollectionView;
using Orvyn::Collections::PacketUnlockView;
using Orvyn::CoreGame::TutorialManager;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

inline bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
inline bool Shown(const Engine::Component* view) { return view && Shown(view->gameObject()); }

inline bool StepUntil(const std::function<bool()>& done, double limit, double dt) {
    for (double t = 0; t < limit && !done(); t += dt) Engine::Step(dt);
    return done();
}

// The pack opening on screen: taps on the pack until every card is out (the tutorial's
// highlighter takes the first tap while its step shows), then the claim button, followed until
// the view hides. The number of cards the opening showed, or -1 when it went wrong.
inline int OpenThePackByTaps(const Orvyn::KestrunFramework::CustomBehaviour& game, double dt) {
    auto* view = game.FindOne<PacketUnlockView>();
    EXPECT_TRUE(Shown(view)) << "no pack opening on screen";
    if (!Shown(view)) return -1;
    const int cards = static_cast<int>(view->Cards().size());
    for (int taps = 0; view->AnimationCardIndex() < cards; ++taps) {
        if (taps > cards + 2) {
            ADD_FAILURE() << "the pack's taps did not bring out its cards";
            return -1;
        }
        SceneTaps::TapOn(view->_packTransform->gameObject(), dt);
        StepUntil([&] { return view->AnimationCardIndex() > taps; }, 2.0, dt);
        Engine::Step(0.3);
    }
    if (!StepUntil([&] { return Shown(view->_claimButtonGO.get()); }, 3.0, dt)) {
        ADD_FAILURE() << "no claim button after the last card";
        return -1;
    }
    Engine::Step(0.3);
    SceneTaps::Click(view->_claimButtonGO->GetComponent<Engine::Button>(), dt);
    EXPECT_TRUE(StepUntil([&] { return !Shown(view); }, 6.0, dt)) << "the claim did not close the pack opening";
    return cards;
}

// What the collection's first start puts over the map of a player who has not met it, closed
// as a player would: the conversation read, the pack opened and claimed, the collection button
// tapped and the collection screen closed again. Nothing when none of it shows.
inline void MeetTheCollectionsFirstPack(const Orvyn::KestrunFramework::CustomBehaviour& game, double dt) {
    auto* tutorials = game.FindOne<TutorialManager>();
    if (tutorials && tutorials->IsTutorialCompleted(TutorialType::CollectionPacketUnlocked)) return;
    StepUntil(
        [&] { return ConversationWalk::ShownConversation(game) != nullptr || Shown(game.FindOne<PacketUnlockView>()); },
        5.0, dt);
    if (ConversationWalk::ShownConversation(game)) ConversationWalk::ReadThrough(game, dt);
    if (!StepUntil([&] { return Shown(game.FindOne<PacketUnlockView>()); }, 5.0, dt)) return;
    Engine::Step(1.0);
    if (OpenThePackByTaps(game, dt) < 0) return;
    if (!tutorials || !StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::CollectionOpen); }, 3.0, dt))
        return;
    Engine::Step(1.0);
    auto* screen = game.FindOne<CollectionView>();
    if (auto* bar = game.FindOne<Orvyn::CoreGame::BottomBarView>()) SceneTaps::TapOn(bar->collectionIcon.get(), dt);
    EXPECT_TRUE(StepUntil([&] { return Shown(screen); }, 3.0, dt)) << "the collection button did not open the screen";
    Engine::Step(1.0);
    if (Shown(screen)) SceneTaps::Click(SceneTaps::ButtonUnder(screen, "CloseButton"), dt);
    EXPECT_TRUE(StepUntil([&] { return !Shown(screen); }, 3.0, dt));
}

}  // namespace CollectionWalk

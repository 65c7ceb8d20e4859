#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class BottomBarView;
class ICollectionPackTutorialTarget;
class TapTutotialStep;

// The collection's two tutorials: CollectionPacketUnlocked (a tap on the first pack, which the
// collection manager shows once its conversation ends) and CollectionOpen (after that pack's
// view has hidden: a tap on the bottom bar's collection button, which opens the collection
// screen). Left inactive, like every tutorial: the tutorial manager starts them.
struct CollectionTutorialBuilder {
    // The English texts are under assets/localisation/collection_views/.
    static constexpr const char* kPackTerm = "COLL_Pack";
    static constexpr const char* kOpenTerm = "COLL_Open";
    // How far above its target's centre the chat bubble's centre sits, in canvas units.
    static constexpr float kChatRise = 330.0f;

    // A missing view or button is logged and its step points at nothing.
    static void Build(Engine::Transform* parent, ICollectionPackTutorialTarget* packView, BottomBarView* bottomBar,
                      FtueTutorialBuilder::ChatHooks chat = {});
    // The same for a pack view the scene makes late: the pack's step points at nothing until
    // AimAtPack is handed the view once it is made (before the step can start: the manager
    // opens the pack, which makes it, before it starts the tutorial). Returns that step.
    static TapTutotialStep* BuildForLatePack(Engine::Transform* parent, BottomBarView* bottomBar,
                                             FtueTutorialBuilder::ChatHooks chat = {});
    static void AimAtPack(TapTutotialStep* step, ICollectionPackTutorialTarget* packView,
                          const FtueTutorialBuilder::ChatHooks& chat);
};

}  // namespace Orvyn::CoreGame

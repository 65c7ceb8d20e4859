#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/effects/move_with_curve.h"

namespace Orvyn::Collections {

// The tweens of one card of the pack opening: out of the pack into its place of the spread,
// the flip face up, the turn into its wild-card token, and the flights of the card to the
// collection icon or of its token to the token icon.
class CardCollectionAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr int kTokenFlightCopies = 5;

    Engine::Ref<Engine::Transform> startTransform;
    Engine::Ref<Engine::Transform> endTransform;
    float duration = 1;
    Engine::Ref<Engine::GameObject> cardFront;
    Engine::Ref<Engine::GameObject> cardBack;
    Engine::Ref<Engine::GameObject> tokenGO;
    // On objects that stay active while the view shows: a flight starts nothing while its own
    // object is inactive.
    Engine::Ref<UI::MoveWithCurve> tokenCollectionAnimation;
    Engine::Ref<UI::MoveWithCurve> cardCollectionAnimation;
    Engine::Ref<Engine::Transform> _collectionIconTransform;
    Engine::Ref<Engine::Transform> _tokenIconTransform;
    Engine::AnimationCurve ElasticCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve ElasticScaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    void SetInitialState();
    void TweenCardDistributionAnimation(Action action);
    void DoCardFlipAnimation(Action action);
    void ConvertDuplicateCardToToken(Action action);
    void CollectCardAnimation(Action action);
    void CollectTokenAnimation(Action action);

private:
    // The flip's turn: from (0, 1.05) with a rise, `atTurn` swaps the faces, back to size.
    void Turn(const char* id, Action atTurn, Action action);
};

}  // namespace Orvyn::Collections

#include "scenes/loading_hand_over.h"

#include <utility>

#include "gameflow/loading/loading_view.h"

namespace Orvyn::CoreGame {

ILoadingView& LoadingHandOver::Target() {
    if (LoadingView* view = LoadingView::Instance()) return *view;
    return _standIn;
}

void LoadingHandOver::Init(NeighbourAction onLoadComplete) {
    // The callback captures this copy instead of the hand-over itself; the Ref is checked when the
    // callback runs, in case the object has gone.
    Engine::Ref<Engine::GameObject> reveal = revealOnComplete;
    Target().Init([reveal, action = std::move(onLoadComplete)] {
        if (Engine::GameObject* objects = reveal.get()) objects->SetActive(true);
        if (action) action();
    });
}

void LoadingHandOver::SetLoadingPercentage(float value) { Target().SetLoadingPercentage(value); }

}  // namespace Orvyn::CoreGame

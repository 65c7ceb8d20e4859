#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

class BackHandler;

// The show and hide effect of a view, attached to it in the editor. The view starts an
// effect with a callback bound to its own completion step; every variant calls that
// callback once, when its effect ends. The base only keeps the callbacks.
class BaseUiAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Swallows taps while active: during a hide effect, and during the effects of the
    // variants that block input themselves.
    Engine::Ref<Engine::Graphic> _tapBlockerImage;
    Action onHideComplete;
    Action onShowComplete;

    virtual void StartShowAnimation(Action onShow);
    virtual void StartHideAnimation(Action action);

    // Tap blocker on or off, and the back key with it: blocking input disables the back key
    // and unblocking enables it again.
    void BlockInput(bool state);

protected:
    // The back handler of the current library; nullptr without one, so that an effect
    // switched off while its scene is torn down does not fail.
    BackHandler* GetBackHandler() const;

    // Takes the stored callback and runs it: a callback stored while it runs waits for the
    // next end of an effect.
    static void Complete(Action& stored);
};

}  // namespace Orvyn::UI

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/views/i_back.h"

namespace Orvyn::UI {

class BufferingScreen;
class IGameManager;
class IQuitGamePopup;
class ITutorialManager;
class PurchaseFailPopUp;

// The one back-key stack of the game: the key closes whatever was opened last, and with
// nothing open it offers to quit. Receivers push themselves when shown and remove
// themselves when closed; the handler never pops them.
//
// The key is held back while a view's hide effect plays or a feature says so (SetCanBack),
// while the touch blocker blocks input, while a tutorial runs, while the buffering screen or
// the purchase-failure message is visible, and until loading is complete. A service that is
// not registered holds nothing back.
class BackHandler : public KestrunFramework::CustomBehaviour {
public:
    // Moves the receiver to the top (appends it when it was not on the stack).
    void Add(IBack* popup);
    void Remove(IBack* popup);
    // Logged: "SetCanBack True" / "SetCanBack False".
    void SetCanBack(bool state);
    void SetCanBackBlockedByTouchBlocker(bool state) { _canBackBlockedByTouchBlocker = state; }

    bool IsAnyPopupOpen() const { return !_backList.empty(); }
    // Exactly one receiver: the boards start their idle hint hand only then.
    bool canNudgeStart() const { return _backList.size() == 1; }
    int32_t GetBackListCount() const { return static_cast<int32_t>(_backList.size()); }
    int32_t BackListCount() const { return GetBackListCount(); }

    // One press: the top receiver's OnBack, or the quit-game popup when the stack is empty.
    virtual void OnBackButtonClick();
    // Debugging aid: each receiver's object name to the error log, bottom to top.
    void Temp() const;

    bool CanBack() const { return _canBack; }
    bool CanBackBlockedByTouchBlocker() const { return _canBackBlockedByTouchBlocker; }
    // The stack, bottom first. A receiver destroyed without removing itself stays on it and
    // reads as none.
    const std::vector<Engine::Ref<IBack>>& BackList() const { return _backList; }

    // Polls the back key (the escape key) once a frame.
    void Update() override;

private:
    bool CanHandleBackKey() const;

    std::vector<Engine::Ref<IBack>> _backList;
    bool _canBack = true;
    bool _canBackBlockedByTouchBlocker = false;
};

}  // namespace Orvyn::UI

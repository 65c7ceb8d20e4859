/*
 * Keeps the stack of open receivers and turns a back-key press into one call on its top entry.
 * Update polls the key, CanHandleBackKey decides whether the press counts, and OnBackButtonClick
 * acts on it. Those checks sit only on the polling path, so a direct call to OnBackButtonClick
 * acts even while the key is held back.
 */
#include "ui/guards/back_handler.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "ui/guards/buffering_screen.h"
#include "ui/guards/i_game_manager.h"
#include "ui/guards/i_quit_game_popup.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/guards/purchase_fail_popup.h"

namespace Orvyn::UI {

namespace {

// Matches by object identity, not by any notion of equal receivers.
auto Finds(const IBack* popup) {
    return [popup](const Engine::Ref<IBack>& entry) { return entry.get() == popup; };
}

// Also gives "null" for a live receiver that is not a component, since only a component leads to a
// scene object with a name.
std::string ReceiverName(const Engine::Ref<IBack>& entry) {
    const auto* component = dynamic_cast<const Engine::Component*>(entry.get());
    if (!component) return "null";
    return component->gameObject()->name();
}

}  // namespace

void BackHandler::Add(IBack* popup) {
    // A receiver that is already gone (destroyed inside its own show) is not kept.
    Engine::Ref<IBack> entry(popup);
    if (!entry) return;
    // Removing first keeps each receiver on the stack once: with A, B, C stacked, adding A gives
    // B, C, A.
    Remove(popup);
    _backList.push_back(entry);
}

void BackHandler::Remove(IBack* popup) {
    // A destroyed entry reads as null, so without this check a null argument would match and erase
    // one.
    if (!popup) return;
    auto it = std::find_if(_backList.begin(), _backList.end(), Finds(popup));
    if (it != _backList.end()) _backList.erase(it);
}

void BackHandler::SetCanBack(bool state) {
    Engine::Log::Info(std::string("SetCanBack ") + (state ? "True" : "False"));
    // A plain switch, not a counter: after two calls with false, a single true releases the key.
    _canBack = state;
}

void BackHandler::OnBackButtonClick() {
    if (_backList.empty()) {
        if (IQuitGamePopup* quitPopup = FindOne<IQuitGamePopup>())
            quitPopup->ShowView();
        else
            Engine::Log::Warning("BackHandler: no quit game popup to show");
        return;
    }
    // Copied: the receiver's OnBack may change the stack.
    Engine::Ref<IBack> top = _backList.back();
    if (IBack* receiver = top.get())
        receiver->OnBack();
    else
        Engine::Log::Warning("BackHandler: the top receiver was destroyed without leaving the stack");
}

void BackHandler::Temp() const {
    for (const auto& entry : _backList) Engine::Log::Error(ReceiverName(entry));
}

void BackHandler::Update() {
    // Tested first so that the scene lookups below run only in a frame with a press.
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
    if (CanHandleBackKey()) OnBackButtonClick();
}

bool BackHandler::CanHandleBackKey() const {
    // The two flags are independent, so lifting the touch blocker does not undo a
    // SetCanBack(false).
    if (!_canBack || _canBackBlockedByTouchBlocker) return false;
    if (const ITutorialManager* tutorial = FindOne<ITutorialManager>())
        if (tutorial->IsAnyTutorialActive()) return false;
    if (const BufferingScreen* buffering = FindOne<BufferingScreen>())
        if (buffering->gameObject()->activeSelf()) return false;
    if (const PurchaseFailPopUp* purchaseFail = FindOne<PurchaseFailPopUp>())
        if (purchaseFail->gameObject()->activeSelf()) return false;
    // The test is reversed here: the others hold the key back while something is active, this one
    // until something is done.
    if (const IGameManager* gameManager = FindOne<IGameManager>())
        if (!gameManager->IsLoadComplete()) return false;
    return true;
}

}  // namespace Orvyn::UI

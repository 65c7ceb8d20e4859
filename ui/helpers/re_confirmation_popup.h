#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "ui/views/base_view.h"

namespace Orvyn::UI {

// "Leave this event?": giving up runs the caller's action, rethinking only closes.
class ReConfirmationPopup : public BaseView {
public:
    Engine::Ref<Engine::LocalisedText> messageText;

    void ShowPopup(const std::string& Message, Action onGiveUp);
    void OnGiveUPClick();
    void OnRethinkClick();

private:
    Action _onGiveUp;
};

}  // namespace Orvyn::UI

/*
 * Creates a new toast copy for each request, hands it its start and content, and leaves it to run
 * and remove itself. The canvas holder is looked up on every call and not cached, so a canvas that
 * appears or changes later is picked up.
 */
#include "ui/toasts/toast_message_manager.h"

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "ui/toasts/common_toast_message_animation.h"
#include "ui/toasts/i_canvas_ref_holder.h"
#include "ui/toasts/i_event_token_toast_message_animation.h"

namespace Orvyn::UI {

CommonToastMessageAnimation* ToastMessageManager::PlayCommonToastMessageAnimation(
    const Engine::Vector3& startPos, std::string_view message, const std::optional<std::vector<std::string>>& parameters) {
    Engine::Transform* parent = nullptr;
    if (const auto* holder = FindOne<ICanvasRefHolder>(); holder && holder->mainCanvas())
        parent = holder->mainCanvas()->transform();
    if (!parent) {
        Engine::Log::Warning("ToastMessageManager: no main canvas; the toast \"" + std::string(message) +
                             "\" is shown under the manager");
        parent = transform();
    }
    // The copy needs its parent before it is played, because the toast searches its parents for
    // the canvas it must stay inside.
    auto* toast = PlainInstantiate<CommonToastMessageAnimation>(commonToastMessageAnimation, parent);
    if (!toast) return nullptr;
    toast->PlayToastMessageAnimation(startPos, message, parameters);
    return toast;
}

Engine::Vector3 ToastMessageManager::MainCanvasCentre() const {
    if (const auto* holder = FindOne<ICanvasRefHolder>(); holder && holder->mainCanvas())
        return holder->mainCanvas()->transform()->position();
    return {};
}

void ToastMessageManager::PlayEventTokenToastMessageAnimation(const Engine::Vector3& startPos, Engine::Sprite* image) {
    Engine::GameObject* copy = Engine::Instantiate(eventTokenToastMessageAnimation, transform());
    if (!copy) return;
    auto* toast = copy->GetComponent<IEventTokenToastMessageAnimation>();
    if (!toast) {
        Engine::Log::Error("ToastMessageManager: the event-token toast template has no toast animation");
        // A copy without the animation component would never be started and so never remove
        // itself; it is destroyed here instead.
        Engine::Destroy(copy);
        return;
    }
    toast->PlayToastMessageAnimation(startPos, image);
}

}  // namespace Orvyn::UI

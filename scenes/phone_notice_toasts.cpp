/*
 * Puts the desktop phone services' notices on screen as toasts. While enabled, the component is
 * the services' notice sink, so each notice arrives in Show, which shortens a link through
 * LinkPlace before playing it. Disabling it takes the sink away again.
 */
#include "scenes/phone_notice_toasts.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "platform/phone/link_policy.h"
#include "platform/services.h"
#include "ui/toasts/i_canvas_ref_holder.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::CoreGame {

void PhoneNoticeToasts::OnEnable() {
    auto phone = std::dynamic_pointer_cast<Platform::DesktopPhoneServices>(Platform::Services::Phone());
    // A phone of its own shows its toasts and opens its links itself.
    if (!phone) return;
    _phone = phone;
    phone->SetNoticeSink(Engine::BindTo(this, &PhoneNoticeToasts::Show));
}

void PhoneNoticeToasts::OnDisable() {
    // Clears the sink on the very object that OnEnable set it on. The weak pointer does not keep
    // that object alive, and one already gone needs no clearing.
    if (auto phone = _phone.lock()) phone->SetNoticeSink(nullptr);
    _phone.reset();
}

std::string PhoneNoticeToasts::LinkPlace(std::string_view link) {
    const std::optional<std::string> scheme = Platform::LinkPolicy::Scheme(link);
    if (scheme == "mailto") return std::string(link.substr(link.find(':') + 1));
    // A text without a scheme also ends here and is returned whole, as an empty optional equals
    // neither name.
    if (scheme != "http" && scheme != "https") return std::string(link);
    // In an https link the slashes stand at index 6, so the rest starts at 8; without slashes it
    // starts at 0.
    std::string_view rest = link.substr(link.find("//") == std::string_view::npos ? 0 : link.find("//") + 2);
    return std::string(rest.substr(0, rest.find_first_of("/?#")));
}

void PhoneNoticeToasts::Show(const Platform::PhoneNotice& notice) {
    UI::ToastMessageManager* manager = toasts.get();
    if (!manager) {
        Engine::Log::Error("PhoneNoticeToasts: no toast manager; not shown: " + notice.text);
        return;
    }
    // The toast starts at the middle of the screen, where a phone puts its own.
    const Engine::Vector3 centre = manager->MainCanvasCentre();
    if (notice.kind == Platform::PhoneNotice::Kind::Link)
        manager->PlayCommonToastMessageAnimation(centre, kOpeningLinkTerm,
                                                 std::vector<std::string>{LinkPlace(notice.text)});
    else
        manager->PlayCommonToastMessageAnimation(centre, notice.text);
}

}  // namespace Orvyn::CoreGame

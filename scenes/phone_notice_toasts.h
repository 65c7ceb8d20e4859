#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "platform/phone/desktop_phone_services.h"

namespace Orvyn::UI {
class ToastMessageManager;
}

namespace Orvyn::CoreGame {

// Shows on the game's screen what the phone services' desktop stand-in would leave on a
// phone's: its toasts ("ID copied") and the links it hands on ("Opening …"). Without it a
// player of a release build, whose log keeps errors only, sees nothing happen.
class PhoneNoticeToasts : public KestrunFramework::CustomBehaviour {
public:
    // The term of a link's notice; its parameter is where the link leads (LinkPlace).
    static constexpr const char* kOpeningLinkTerm = "Opening {[Count1]}";

    Engine::Ref<UI::ToastMessageManager> toasts;

    void OnEnable() override;
    void OnDisable() override;

    void Show(const Platform::PhoneNotice& notice);

    // A web page's host or a mail's address: a whole link does not fit on a toast's line.
    static std::string LinkPlace(std::string_view link);

private:
    std::weak_ptr<Platform::DesktopPhoneServices> _phone;
};

}  // namespace Orvyn::CoreGame

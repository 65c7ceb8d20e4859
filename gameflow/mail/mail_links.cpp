/*
 * Decides whether a mail's link may leave the game and hands an accepted one to the phone,
 * repeating the check on opening so that a caller need not ask first.
 */
#include "gameflow/mail/mail_links.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "platform/phone/link_policy.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::CoreGame {

bool MailLinks::CanOpen(std::string_view url) {
    if (!Platform::LinkPolicy::IsAllowed(url)) return false;
    // Passing the general policy is not enough: the scheme must also be one of these two, and a
    // link that yields no scheme is refused.
    std::optional<std::string> scheme = Platform::LinkPolicy::Scheme(url);
    return scheme && (*scheme == "https" || *scheme == "market");
}

bool MailLinks::Open(std::string_view url) {
    if (url.empty()) return false;
    if (!CanOpen(url)) {
        Engine::Log::Warning("MailBox: the mail's link is not opened (only https and store links): " +
                             Platform::LinkPolicy::ForLog(url));
        return false;
    }
    std::shared_ptr<Platform::PhoneServices> phone = Platform::Services::Phone();
    if (!phone || !phone->OpenUrl(url)) {
        Engine::Log::Warning("MailBox: the phone did not open the mail's link: " + Platform::LinkPolicy::ForLog(url));
        return false;
    }
    return true;
}

}  // namespace Orvyn::CoreGame

#include "gameflow/mail/mail_box_config.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "gameflow/home/home_lookups.h"
#include "gameflow/mail/mail_box_manager.h"

namespace Orvyn::CoreGame {

void MailBoxConfig::Init(const std::string& configString) {
    std::optional<MailRemoteConfig> parsed = ParseMailRemoteConfig(configString);
    mailRemoteConfig = parsed ? std::move(*parsed) : MailRemoteConfig{};
    if (auto* manager = Find<MailBoxManager>(*this))
        manager->Init(mailRemoteConfig);
    else
        Engine::Log::Error("MailBoxConfig: no MailBoxManager in the library; the mails are not shown");
}

void MailBoxConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(mailRemoteConfig);
    Engine::Log::Info(defaultConfigString);
}

void MailBoxConfig::LoadFromJSON() {
    if (auto list = Engine::FullJson::FromJson<MailRemoteConfig>(defaultConfigString))
        mailRemoteConfig = std::move(*list);
    else
        Engine::Log::Error("MailBoxConfig: the default configuration cannot be read");
}

}  // namespace Orvyn::CoreGame

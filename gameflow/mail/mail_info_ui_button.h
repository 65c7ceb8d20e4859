#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/mail/mail_records.h"

namespace Orvyn::CoreGame {

class MailBoxView;

// One entry of the mail box's list: the mail's button text, how long ago it started, a gift
// icon for mails that pay, and the selection marks.
class MailInfoUiButton : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> selectedGO;
    Engine::Ref<Engine::GameObject> cheakGO;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::GameObject> giftBoxButton;
    // Set by the view that makes the entry.
    Engine::Ref<MailBoxView> mailBoxView;
    MailConfig mailBoxBaseConfig;

    void SetLayout(const MailConfig& mail);
    void OnButtonClick();
    void ShowAllSelctedGO(bool selected);
    bool IsSelected() const;

    // How long ago the date was on the game clock: "just now" under a minute (and for a date
    // ahead), then whole minutes, the hours, "yesterday" under two days, then whole days.
    static std::string GetTimeAgo(const Engine::DateTime& pastDate);
    static std::string GetTimeAgo(const Engine::DateTime& pastDate, const Engine::DateTime& now);

    // The terms of the texts; the counted ones take the number as "Count".
    static constexpr const char* kJustNowTerm = "just now";
    static constexpr const char* kMinutesAgoTerm = "{[Count]} minutes ago";
    static constexpr const char* kHoursAgoTerm = "{[Count]} hours ago";
    static constexpr const char* kYesterdayTerm = "yesterday";
    static constexpr const char* kDaysAgoTerm = "{[Count]} days ago";
};

}  // namespace Orvyn::CoreGame

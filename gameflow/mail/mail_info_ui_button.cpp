/*
 * Fills one list entry from a mail and reports clicks to the view that made it. The entry keeps
 * its own copy of the mail, so a click can show the detail without searching the manager's list.
 */
#include "gameflow/mail/mail_info_ui_button.h"

#include "engine/localisation/localisation.h"
#include "engine/time/time_span.h"
#include "gameflow/mail/mail_box_view.h"

namespace Orvyn::CoreGame {

namespace {

std::string Counted(const char* term, int count) {
    return Engine::Localisation::Main().Localise(term, {{"Count", std::to_string(count), false}});
}

}  // namespace

void MailInfoUiButton::SetLayout(const MailConfig& mail) {
    mailBoxBaseConfig = mail;
    if (Engine::Text* label = text.get()) label->SetText(mail.ButtonDescription);
    if (Engine::Text* time = timeText.get()) time->SetText(GetTimeAgo(mail.StartDate));
    if (Engine::GameObject* gift = giftBoxButton.get()) gift->SetActive(mail.IsRewardedMail());
}

void MailInfoUiButton::OnButtonClick() {
    // All marks are cleared before this entry sets its own, which keeps a single entry selected.
    // Without a view the entry only marks itself.
    MailBoxView* view = mailBoxView.get();
    if (view) view->HideAllButton();
    ShowAllSelctedGO(true);
    if (view) view->SetDetail(mailBoxBaseConfig);
}

void MailInfoUiButton::ShowAllSelctedGO(bool selected) {
    if (Engine::GameObject* mark = selectedGO.get()) mark->SetActive(selected);
    if (Engine::GameObject* mark = cheakGO.get()) mark->SetActive(selected);
}

bool MailInfoUiButton::IsSelected() const {
    const Engine::GameObject* mark = selectedGO.get();
    return mark && mark->activeSelf();
}

std::string MailInfoUiButton::GetTimeAgo(const Engine::DateTime& pastDate) {
    // The current time is asked for with the date itself, so both sides of the subtraction come
    // from matching clocks.
    return GetTimeAgo(pastDate, MailNowFor(pastDate));
}

std::string MailInfoUiButton::GetTimeAgo(const Engine::DateTime& pastDate, const Engine::DateTime& now) {
    const Engine::TimeSpan ago = now - pastDate;
    // A date ahead gives negative ticks, which the first test catches.
    const int64_t ticks = ago.Ticks();
    if (ticks < Engine::TimeSpan::TicksPerMinute) return Engine::Localisation::Main().Localise(kJustNowTerm);
    if (ticks < Engine::TimeSpan::TicksPerHour)
        return Counted(kMinutesAgoTerm, static_cast<int>(ticks / Engine::TimeSpan::TicksPerMinute));
    // Below a day the hours part is the whole span: 90 minutes gives 1.
    if (ticks < Engine::TimeSpan::TicksPerDay) return Counted(kHoursAgoTerm, ago.Hours());
    if (ticks < 2 * Engine::TimeSpan::TicksPerDay) return Engine::Localisation::Main().Localise(kYesterdayTerm);
    // Counting starts at 2, since 47 hours is still yesterday and 49 hours gives 2 days.
    return Counted(kDaysAgoTerm, ago.Days());
}

}  // namespace Orvyn::CoreGame

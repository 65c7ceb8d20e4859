#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/notifications/base_notification_so.h"

namespace Orvyn::CoreGame {

class LocalNotificationManager;

// One generator of local notifications: when the game goes to the background the manager
// runs every generator in its list, and each computes its fire times from the game's state
// and posts them through the manager, which it finds through the scene library.
//
// Delays are measured on the game clock (its local day and midnight) in whole seconds, the
// fraction dropped; the manager turns a delay into a fire time on the phone's own clock.
class BaseNotification : public KestrunFramework::CustomBehaviour {
public:
    virtual void GenerateNotification() = 0;

    static constexpr std::int64_t SecondsPerHour = 3600;
    static constexpr std::int64_t SecondsPerDay = 86400;

protected:
    LocalNotificationManager* Manager() const;

    // The game clock's local now.
    static Engine::DateTime Now();
    static std::int64_t WholeSeconds(Engine::TimeSpan span) { return span.Ticks() / Engine::TimeSpan::TicksPerSecond; }
    static std::int64_t SecondsUntil(Engine::DateTime when, Engine::DateTime now) { return WholeSeconds(when - now); }
    // Midnight starting the day after now's.
    static Engine::DateTime NextMidnight(Engine::DateTime now) { return now.Date().AddDays(1); }

    // Posts the asset's title and text (or `body` in place of the text) after that many
    // seconds; a delay below a second posts nothing. A missing asset or manager is logged.
    void Post(const Engine::Ref<BaseNotificationSO>& data, std::int64_t seconds) const;
    void Post(const Engine::Ref<BaseNotificationSO>& data, const std::string& body, std::int64_t seconds) const;

    // The feature component behind one of the source interfaces, or null (logged) when the
    // scene holds none: the generator then schedules nothing.
    template <class Source>
    const Source* FindSource(std::string_view feature) const {
        const Source* found = FindOne<Source>();
        if (!found) LogMissingSource(feature);
        return found;
    }

private:
    void LogMissingSource(std::string_view feature) const;
    LocalNotificationManager* ManagerFor(const Engine::Ref<BaseNotificationSO>& data) const;
};

}  // namespace Orvyn::CoreGame

#pragma once

#include <vector>

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace Orvyn::MetaGame::EventKit {

// One edition of a dated event as its remote row gives it (the slot machine's): announced from
// announcementHour hours before the start, running between start and end.
struct DatedWindow {
    Engine::DateTime announcement;
    Engine::DateTime start;
    Engine::DateTime end;

    static DatedWindow Of(Engine::DateTime startDate, Engine::DateTime endDate, double announcementHours) {
        return DatedWindow{startDate.AddHours(-announcementHours), startDate, endDate};
    }

    // announcement <= now < start.
    bool IsAnnounced(Engine::DateTime now) const { return announcement <= now && now < start; }
    // start < now < end: at the exact start and the exact end the edition does not run.
    bool IsActive(Engine::DateTime now) const { return start < now && now < end; }
    // end < now.
    bool IsEnded(Engine::DateTime now) const { return end < now; }
};

// The dated-list schedule: editions in priority order, the first announced or running one wins
// (overlapping editions go to the one listed first); a saved edition is found again by its id.
class DatedSchedule {
public:
    DatedSchedule() = delete;

    // `windowOf(row)` gives the row's DatedWindow. Null when no row is announced or running.
    template <class Row, class WindowOf>
    static const Row* FirstAnnouncedOrRunning(const std::vector<Row>& rows, Engine::DateTime now, WindowOf windowOf) {
        for (const Row& row : rows) {
            const DatedWindow window = windowOf(row);
            if (window.IsAnnounced(now) || window.IsActive(now)) return &row;
        }
        return nullptr;
    }

    // The first row whose `idOf(row)` equals the id; null when none does.
    template <class Row, class Id, class IdOf>
    static const Row* FindEdition(const std::vector<Row>& rows, const Id& id, IdOf idOf) {
        for (const Row& row : rows)
            if (idOf(row) == id) return &row;
        return nullptr;
    }
};

}  // namespace Orvyn::MetaGame::EventKit

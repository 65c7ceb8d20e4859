/*
 * Gathers the analytics components a test scene needs. AddParts puts them on the given object and
 * keeps a plain pointer to each, so a fixture that derives from the struct reaches them by name.
 * The pointers are null until AddParts has run, and a second call overwrites them.
 */
#pragma once

#include "analytics/data/analytics_record.h"
#include "analytics/data/analytics_spend_tallies.h"
#include "analytics/data/currency_tracking_tables.h"
#include "analytics/data/level_analytics_data.h"
#include "analytics/data/live_event_window_data.h"
#include "analytics/data/snapshot_window_data.h"
#include "engine/scene/game_object.h"

namespace AnalyticsDataScene {

// The analytics record's keeper and its parts on one object, in the main scene's order.
struct AnalyticsDataParts {
    Orvyn::Analytics::AnalyticsRecord* keeper = nullptr;
    Orvyn::Analytics::AnalyticsSpendTallies* tallies = nullptr;
    Orvyn::Analytics::LevelAnalyticsData* levelData = nullptr;
    Orvyn::Analytics::CurrencyTrackingTables* tables = nullptr;
    Orvyn::Analytics::SnapshotWindowData* window = nullptr;
    Orvyn::Analytics::LiveEventWindowData* liveEvents = nullptr;

    // The object must not be null. The pointers kept here own nothing, so they are of use only
    // while its components live.
    void AddParts(Engine::GameObject* object) {
        keeper = object->AddComponent<Orvyn::Analytics::AnalyticsRecord>();
        tallies = object->AddComponent<Orvyn::Analytics::AnalyticsSpendTallies>();
        levelData = object->AddComponent<Orvyn::Analytics::LevelAnalyticsData>();
        tables = object->AddComponent<Orvyn::Analytics::CurrencyTrackingTables>();
        window = object->AddComponent<Orvyn::Analytics::SnapshotWindowData>();
        liveEvents = object->AddComponent<Orvyn::Analytics::LiveEventWindowData>();
    }
};

}  // namespace AnalyticsDataScene

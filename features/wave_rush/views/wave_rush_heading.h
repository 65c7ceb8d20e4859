#pragma once

#include <cstdint>
#include <string>

#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"

namespace Orvyn::Feature::WaveRush {

// The heading of the race screen, the winner and the end popups: a window of one race reads
// "WAVE RUSH"; otherwise "WAVE RUSH COUNT" with the race's number as "Count1".
struct WaveRushHeading {
    static constexpr const char* kTerm = "WAVE RUSH";
    static constexpr const char* kCountTerm = "WAVE RUSH COUNT";

    static const char* Term(std::int32_t maxRacePerEvent) { return maxRacePerEvent == 1 ? kTerm : kCountTerm; }

    static void Apply(Engine::LocalisationParams* params, Engine::LocalisedText* text, std::int32_t maxRacePerEvent,
                      std::int32_t raceCount) {
        const bool counted = maxRacePerEvent != 1;
        if (params) {
            params->SetEnabled(counted);
            if (counted) params->SetParameterValue("Count1", std::to_string(raceCount), false);
        }
        if (text) text->SetTerm(Term(maxRacePerEvent));
    }
};

}  // namespace Orvyn::Feature::WaveRush

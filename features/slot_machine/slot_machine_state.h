#pragma once

namespace Orvyn::Feature::SlotMachine {

// Where the current edition stands, read from its dates and its record's flags.
enum class SlotMachineState {
    // No usable window, switched off or locked, or no edition initialised.
    None,
    // Announcement date <= now < start.
    Announced,
    // Start < now < end.
    Running,
    // End < now and not completed: the last chance.
    Ended,
    // The player completed the road, or took the end.
    Completed,
};

}  // namespace Orvyn::Feature::SlotMachine

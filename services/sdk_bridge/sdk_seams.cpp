/*
 * Runs whichever client hooks are set in one shared SdkNeighbours, and does nothing for the
 * others.
 */
#include "services/sdk_bridge/sdk_seams.h"

namespace Orvyn::TessaraSdk {

SdkNeighbours& SdkNeighbours::Current() {
    static SdkNeighbours neighbours;
    return neighbours;
}

void SdkNeighbours::Reset() { Current() = SdkNeighbours{}; }

namespace SdkSeams {

namespace {
void Call(const std::function<void()>& hook) {
    // Calling an empty std::function throws std::bad_function_call, so an unset hook is skipped
    // here.
    if (hook) hook();
}
}  // namespace

void InitialiseMainContent() { Call(SdkNeighbours::Current().initialiseMainContent); }
void SaveMainContent() { Call(SdkNeighbours::Current().saveMainContent); }
void SavePuzzleMaster() { Call(SdkNeighbours::Current().savePuzzleMaster); }

}  // namespace SdkSeams

}  // namespace Orvyn::TessaraSdk

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orvyn::TessaraSdk {

// What the SDK root reaches of the bridge's parts that land with other work (experiments,
// the puzzle master and main content clients). Each hook starts as a placeholder that does
// nothing (the experiments string is empty, as it is in this game); the client that lands
// sets its hook where it is made. Reset puts the placeholders back (tests).
struct SdkNeighbours {
    std::function<std::string()> getHardCodedExperiments;
    std::function<void(std::string_view)> updateHardcodedExperimentsData;
    std::function<void()> initialiseMainContent;
    std::function<void()> saveMainContent;
    std::function<void()> savePuzzleMaster;

    static SdkNeighbours& Current();
    static void Reset();
};

namespace SdkSeams {
std::string HardCodedExperiments();
void UpdateHardcodedExperimentsData(std::string_view text);
void InitialiseMainContent();
void SaveMainContent();
void SavePuzzleMaster();
}  // namespace SdkSeams

}  // namespace Orvyn::TessaraSdk

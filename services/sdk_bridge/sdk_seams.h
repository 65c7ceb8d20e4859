#pragma once

#include <functional>

namespace Orvyn::TessaraSdk {

// What the SDK root reaches of the bridge's clients that land with other work (the puzzle
// master and main content). Each hook starts as a placeholder that does nothing; the client
// that lands sets its hook where it is made. Reset puts the placeholders back (tests).
struct SdkNeighbours {
    std::function<void()> initialiseMainContent;
    std::function<void()> saveMainContent;
    std::function<void()> savePuzzleMaster;

    static SdkNeighbours& Current();
    static void Reset();
};

namespace SdkSeams {
void InitialiseMainContent();
void SaveMainContent();
void SavePuzzleMaster();
}  // namespace SdkSeams

}  // namespace Orvyn::TessaraSdk

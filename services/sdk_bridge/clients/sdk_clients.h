#pragma once

namespace Orvyn::TessaraSdk::SdkClients {

// Hands the SDK's leaderboard, puzzle master and main content callbacks to their clients and
// gives the SDK root the main content's start and save and the puzzle master's save. Call
// before the SDK starts; calling again changes nothing.
void Install();
// Fresh clients, none installed (tests).
void ResetForTesting();

}  // namespace Orvyn::TessaraSdk::SdkClients

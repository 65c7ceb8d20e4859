#pragma once

namespace Orvyn::CoreGame {

// The board bar's progress toast: the daily tasks build it, and the bonus bank's vault tells
// its fill on it too; both find it by this identifier.
inline constexpr const char* kProgressToastId = "DailyTaskFeedbackToast";

}  // namespace Orvyn::CoreGame

#pragma once

namespace Orvyn::CoreGame {

// The one channel every notification of the game is posted on, and its icons.
struct LocalNotificationConstans {
    static constexpr const char* ChannelId = "Notifications";
    static constexpr const char* ChannelName = "Notifications";
    static constexpr const char* ChannelDescription = "Notifications";
    static constexpr const char* SmallIcon = "ic_push_small";
    static constexpr const char* LargeIcon = "ic_push_large";
    // From this platform API level on, the status bar takes the large icon as small icon too.
    static constexpr int LargeSmallIconApiLevel = 29;
};

}  // namespace Orvyn::CoreGame

#pragma once

#include <cstdint>
#include <string>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

// The SDK's level class.
class LevelNativeAndroid {
public:
    static LevelNativeAndroid& Instance();  // Static: native calls, no component.
    void OnLevelStart(std::int32_t levelNum);
    void OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds);
    void OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds, std::int32_t score);
    void OnLevelFail(std::int32_t levelNum, std::int32_t timeInSeconds);
    void OnPowerUpUsed(const std::string& powerUpName);

private:
    LevelNativeAndroid();
    NativeSingleton native_;
};

// Level starts and ends for the SDK's puzzle tracking and the puzzle master goals. The local
// tracker (and the goals' progress) move first, so a failing SDK call leaves them right.
class LevelNative {
public:
    static LevelNative& Instance();  // Static: the SDK reports and adapter are plain code.
    void OnLevelStart(std::int32_t levelNum);
    void OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds);
    void OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds, std::int32_t score);
    void OnLevelFail(std::int32_t levelNum, std::int32_t timeInSeconds);
    // One of the power-up names of TsSdkConstants.
    void OnPowerUpUsed(const std::string& powerUpName);
};

}  // namespace Orvyn::TessaraSdk

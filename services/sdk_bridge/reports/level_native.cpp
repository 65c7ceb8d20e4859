/*
 * Reports level starts, ends and power-ups. LevelNative is the entry point: it tells the tracking
 * bridge about starts and ends, hands a score to the puzzle master, and then calls
 * LevelNativeAndroid, which forwards to the SDK's native class. Each native call is guarded, so a
 * standard exception becomes a log line and the game carries on.
 */
#include "services/sdk_bridge/reports/level_native.h"

#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/clients/ts_sdk_puzzle_master.h"
#include "services/sdk_bridge/track/tracking_bridge.h"

namespace Orvyn::TessaraSdk {

LevelNativeAndroid& LevelNativeAndroid::Instance() {
    static LevelNativeAndroid instance;
    return instance;
}

LevelNativeAndroid::LevelNativeAndroid() : native_(Platform::Sdk::SdkClasses::kPuzzleLevelBridge) {}

void LevelNativeAndroid::OnLevelStart(std::int32_t levelNum) {
    // The lambda captures by reference, which holds because GuardedNativeCall runs it before
    // returning.
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling onLevelStart: ",
                      "TessaraSDK: Kivra: Exception while calling OnLevelStart: ",
                      [&] { native_.Call("onLevelStart", {levelNum}); });
}

void LevelNativeAndroid::OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling onLevelComplete: ",
                      "TessaraSDK: Kivra: Exception while calling OnLevelComplete: ",
                      [&] { native_.Call("onLevelComplete", {levelNum, clearTimeInSeconds}); });
}

// Calls the native method of the same name with the score as a third argument. A failure logs the
// same text as the form without a score, so the log does not tell the two apart.
void LevelNativeAndroid::OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds, std::int32_t score) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling onLevelComplete: ",
                      "TessaraSDK: Kivra: Exception while calling OnLevelComplete: ",
                      [&] { native_.Call("onLevelComplete", {levelNum, clearTimeInSeconds, score}); });
}

void LevelNativeAndroid::OnLevelFail(std::int32_t levelNum, std::int32_t timeInSeconds) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling onLevelFail: ",
                      "TessaraSDK: Kivra: Exception while calling OnLevelFail: ",
                      [&] { native_.Call("onLevelFail", {levelNum, timeInSeconds}); });
}

void LevelNativeAndroid::OnPowerUpUsed(const std::string& powerUpName) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling onPowerUpUsed: ",
                      "TessaraSDK: Kivra: Exception while calling OnPowerUpUsed: ",
                      [&] { native_.Call("onPowerUpUsed", {powerUpName}); });
}

LevelNative& LevelNative::Instance() {
    static LevelNative instance;
    return instance;
}

void LevelNative::OnLevelStart(std::int32_t levelNum) {
    Track::TrackingBridge::Instance().OnLevelStart(levelNum);
    LevelNativeAndroid::Instance().OnLevelStart(levelNum);
}

void LevelNative::OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds) {
    // The tracker gets the outcome and the time but no level number; it is given that only in
    // OnLevelStart.
    Track::TrackingBridge::Instance().OnLevelEnd(true, clearTimeInSeconds);
    LevelNativeAndroid::Instance().OnLevelComplete(levelNum, clearTimeInSeconds);
}

void LevelNative::OnLevelComplete(std::int32_t levelNum, std::int32_t clearTimeInSeconds, std::int32_t score) {
    Track::TrackingBridge::Instance().OnLevelEnd(true, clearTimeInSeconds);
    // Only this overload reaches the puzzle master. For level 12 cleared in 95 seconds with score
    // 3400, the tracker gets a win and 95, the puzzle master 3400, and the SDK all three numbers.
    TsSdkPuzzleMaster::Instance().HandlePuzzleMasterProgressUpdate(score);
    LevelNativeAndroid::Instance().OnLevelComplete(levelNum, clearTimeInSeconds, score);
}

void LevelNative::OnLevelFail(std::int32_t levelNum, std::int32_t timeInSeconds) {
    // The false marks the level as not cleared; the puzzle master hears nothing of it.
    Track::TrackingBridge::Instance().OnLevelEnd(false, timeInSeconds);
    LevelNativeAndroid::Instance().OnLevelFail(levelNum, timeInSeconds);
}

// No local tracker takes part here, so if the native call fails, a log line is all that is left of
// the use.
void LevelNative::OnPowerUpUsed(const std::string& powerUpName) { LevelNativeAndroid::Instance().OnPowerUpUsed(powerUpName); }

}  // namespace Orvyn::TessaraSdk

#pragma once

#include "platform/sdk/sdk_class_names.h"

namespace Orvyn::TessaraSdk::TsSdkConstants {

// Handed to the SDK's manager at initialisation.
inline constexpr const char* TSSDK_VERSION = "1.50.12";

// The advert mediation platforms an advert revenue report may name.
inline constexpr const char* PRIMARY_MEDIATION_PLATFORM = Platform::Sdk::SdkClasses::kPrimaryMediationPlatform;
inline constexpr const char* SECONDARY_MEDIATION_PLATFORM = Platform::Sdk::SdkClasses::kSecondaryMediationPlatform;

inline constexpr const char* POWER_UP1 = "power_up_1";
inline constexpr const char* POWER_UP2 = "power_up_2";
inline constexpr const char* POWER_UP3 = "power_up_3";

inline constexpr int LB_STATUS_READY_TO_START = 0;
inline constexpr int LB_STATUS_RUNNING = 1;
inline constexpr int LB_STATUS_ENDED = 2;
inline constexpr int LB_STATUS_EXPIRED = 3;

inline constexpr int PUZZLE_MASTER_GOAL_NO_CLAIM = 0;
inline constexpr int PUZZLE_MASTER_GOAL_READY_TO_CLAIM = 1;
inline constexpr int PUZZLE_MASTER_GOAL_CLAIMED = 2;

// Experiment variants; 0 is the control group.
inline constexpr int EXP_VAR_CONTROL = 0;
inline constexpr int EXP_VAR1 = 1;
inline constexpr int EXP_VAR2 = 2;
inline constexpr int EXP_VAR3 = 3;
inline constexpr int EXP_VAR4 = 4;
inline constexpr int EXP_VAR5 = 5;
inline constexpr int EXP_VAR6 = 6;
inline constexpr int EXP_VAR7 = 7;
inline constexpr int EXP_VAR8 = 8;
inline constexpr int EXP_VAR9 = 9;

}  // namespace Orvyn::TessaraSdk::TsSdkConstants

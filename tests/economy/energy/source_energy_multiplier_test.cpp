/*
 * These tests pin how the energy multiplier steps from one value to the next, given the listed
 * states and a check of what the energy can pay for. They also cover the text shown for a
 * multiplier and the test that recognises one.
 */
#include <gtest/gtest.h>

#include "economy/energy/source_energy_multiplier_event_handler.h"

namespace {

using Orvyn::CoreGame::Economy::SourceEnergyMultiplierStateObject;
using Orvyn::CoreGame::Economy::SourceEnergyMultiplierType;
namespace Ui = Orvyn::CoreGame::Economy::SourceEnergyMultiplierUIUtility;
using T = SourceEnergyMultiplierType;

// Minimums 0, 20, 40, 80 for 1x, 2x, 4x, 8x.
auto Affordable(int energy) {
    // Any type other than 2x, 4x and 8x has minimum 0, so 1x can be paid for at zero energy.
    return [energy](T type) { return energy >= (type == T::TwoX ? 20 : type == T::FourX ? 40 : type == T::EightX ? 80 : 0); };
}

TEST(SourceEnergyMultiplierCycling, SkipsWhatTheEnergyCannotPayAndWrapsAround) {
    const Ui::StateList all{SourceEnergyMultiplierStateObject{T::OneX, {}}, SourceEnergyMultiplierStateObject{T::TwoX, {}},
                            SourceEnergyMultiplierStateObject{T::FourX, {}}, SourceEnergyMultiplierStateObject{T::EightX, {}}};
    // With 30 energy, 4x (40) and 8x (80) are both passed over, so the step from 2x wraps to 1x.
    EXPECT_EQ(Ui::GetNextMultiplierType(T::TwoX, all, Affordable(30)), T::OneX);
    std::vector<T> cycle;
    T current = T::EightX;
    // Each result is stored in current and fed to the next call, so five steps from 8x show one
    // whole cycle and its restart.
    for (int i = 0; i < 5; ++i) cycle.push_back(current = Ui::GetNextMultiplierType(current, all, Affordable(100)));
    EXPECT_EQ(cycle, (std::vector<T>{T::OneX, T::TwoX, T::FourX, T::EightX, T::OneX}));
}

TEST(SourceEnergyMultiplierCycling, AListWithout8xStillReachesIt) {
    const Ui::StateList noEight{SourceEnergyMultiplierStateObject{T::OneX, {}}, SourceEnergyMultiplierStateObject{T::TwoX, {}},
                                SourceEnergyMultiplierStateObject{T::FourX, {}}};
    EXPECT_EQ(Ui::GetNextMultiplierType(T::FourX, noEight, Affordable(100)), T::EightX);
    EXPECT_EQ(Ui::GetDescriptionText(T::EightX), "Generators will now cost 8 Energy and will produce +3 level items");
    EXPECT_TRUE(Ui::IsMultiplierText(" X4 "));
    EXPECT_FALSE(Ui::IsMultiplierText("x3"));
}

}  // namespace

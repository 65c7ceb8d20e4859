#pragma once

namespace Orvyn::Persistence {

// The reward ids that code names by literal. The texts are save keys and cloud keys: never
// change them.
struct CurrencyConstants {
    static constexpr const char* COIN = "Coin";
    static constexpr const char* GEM = "Gem";
    static constexpr const char* XP_LEVEL = "XP Level";
    static constexpr const char* LEAF = "Leaf";
    static constexpr const char* XP_POINT = "XP Point";
    static constexpr const char* ENERGY = "Energy";
    static constexpr const char* HOTPLATE_TICKET = "HotPlateTicket";
    static constexpr const char* SLOTMACHINE_FREE_SPIN = "SlotMachine_FreeSpin";
    static constexpr const char* SLOTMACHINE_SPIN_POINT = "SlotMachine_SpinPoint";
    static constexpr const char* CHEFPASS_POINT = "ChefPassPoint";
    static constexpr const char* DICEROLL_NOTE = "DiceRoll_Note";
    static constexpr const char* DICEROLL_DICE = "DiceRoll_Dice";
    static constexpr const char* DAILYPUZZLE_POINT = "DailyPuzzlePoint";
    // The two timed boosters: they fold as timed rewards even with a duration of 0.
    static constexpr const char* PUZZLEMASTER_POINT2X = "PuzzleMaster2x";
    static constexpr const char* ENERGYCAPBOOST = "EnergyCapBoost";
    static constexpr const char* MINE_BOARD_TOKEN = "MineBoardToken";
    static constexpr const char* MINING_TOOL = "MiningTool";
};

}  // namespace Orvyn::Persistence

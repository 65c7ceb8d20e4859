#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::MetaGame::DialogSystem {

// The enumerations of the dialogue data; the data assets store them as integers.

// The roster: NONE, then the fourteen characters.
enum class CharacterId : std::int32_t {
    NONE = 0,
    ROSE = 1,
    FELIX = 2,
    MAYA = 3,
    OTTO = 4,
    LILA = 5,
    BRUNO = 6,
    IRIS = 7,
    HUGO = 8,
    NINA = 9,
    OSCAR = 10,
    VERA = 11,
    LEO = 12,
    CLARA = 13,
    MILO = 14,
};

enum class CharacaterExpression : std::int32_t {
    DEFAULT = 0,
    HAPPY = 1,
    VICTORY = 2,
    SAD = 3,
    ANGRY = 4,
    SHOCKED = 5,
    THINKING = 6,
    IRRITATED = 7,
    SURPRISED = 8,
    SMIRK = 9,
    HEARTEYES = 10,
    NERVOUS = 11,
    PEACE = 12,
};

// Speech or thought.
enum class DialogViewType : std::int32_t { NONE = 0, SIMPLE = 1, THINKING = 2 };

enum class DialogBackgroundSize : std::int32_t { NONE = 0, SMALL = 1, MEDIUM = 2, LARGE = 3 };

// Of the bubble and of the portrait's frame.
enum class DialogViewColor : std::int32_t {
    NONE = 0,
    ORANGE = 1,
    PINK = 2,
    SKYBLUE = 3,
    BLUE = 4,
    LIGHTCHOCOLATE = 5,
    SANDBLUE = 6,
    YELLOW = 7,
};

// The side of the screen the speaker sits on.
enum class DialogViewDirection : std::int32_t { NONE = 0, LEFT = 1, RIGHT = 2 };

// The enumerator's name ("ROSE"); the number itself for a value outside the roster.
std::string CharacterName(CharacterId id);

// One line of a conversation. `dialog` is the line as authored and is not read at run time;
// the bubble shows the translation of the term `dialogId`.
struct DialogData {
    std::string dialogId;
    CharacterId characterId = CharacterId::NONE;
    std::string dialog;
    CharacaterExpression characaterExpression = CharacaterExpression::DEFAULT;
    DialogViewType dialogViewType = DialogViewType::NONE;
    DialogBackgroundSize dialogBackgroundSize = DialogBackgroundSize::NONE;
    DialogViewColor dialogViewColour = DialogViewColor::NONE;
    DialogViewDirection dialogViewDirection = DialogViewDirection::NONE;
};
MZ_JSON_RECORD(DialogData, dialogId, characterId, dialog, characaterExpression, dialogViewType, dialogBackgroundSize,
               dialogViewColour, dialogViewDirection)

}  // namespace Orvyn::MetaGame::DialogSystem

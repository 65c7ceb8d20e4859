/*
 * Keeps the latest requested animation name and loop flag, each call replacing the last.
 */
#include "features/balloon_rise/views/balloon_rise_character.h"

namespace Orvyn::Events::BalloonRise {

void BalloonRiseCharacter::PlayAnimation(const std::string& name, bool loop) {
    current_ = name;
    loop_ = loop;
}

}  // namespace Orvyn::Events::BalloonRise

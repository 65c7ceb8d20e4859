#pragma once

namespace Engine {
class Behaviour;
}

namespace Engine::detail {

// Told of every destroyed behaviour, woken or not, at the end of the frame it was destroyed in,
// just before its memory is freed: its handles test false but still name it. `objectGoes`
// when its whole object went with it. What a layer above files about a behaviour (the
// component library's tables) is let go here, so a destroyed one leaves nothing behind however
// it was destroyed, while within its frame it reads as a destroyed entry, as it always did.
// One listener, set by the component library when its first library wakes. Main thread only.
using DestroyListener = void (*)(Behaviour& behaviour, bool objectGoes);
void SetDestroyListener(DestroyListener listener);
// Tells the listener of the frame's dead, before the loop frees them.
void TellTheDead();

}  // namespace Engine::detail

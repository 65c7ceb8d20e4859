#pragma once

namespace Engine {

// The game's own end, in place of ResetEngine: every object and scene destroyed as ResetEngine
// destroys them (each OnDestroy run, the records marked changed built while their owners still
// live, routines and queues stopped), but their memory is not freed one destructor at a time,
// which is a twentieth of a start's instructions and buys nothing at a process's normal end. The
// engine is not used again afterwards; what is left to do (the writer's last batch, the
// stand-ins' files, the log) is done by the caller before it returns from main.
void EndForProcessExit();

}  // namespace Engine

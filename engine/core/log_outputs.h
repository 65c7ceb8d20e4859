#pragma once

#include <filesystem>

#include "engine/core/log.h"

namespace Engine {

// Where the log's lines go besides its sink. The console (stderr, while no sink is installed)
// prints the lines that pass the log's filter and this level. A log file, once opened,
// receives every line with its time, whatever the filter and the console's level. Neither is
// written by the thread that logs: a thread of the log writes the lines, a warning or an error
// at once, info lines within a tenth of a second; what waits is written at exit, by Flush, and
// (once a file is open) on a crash signal or an abort.
class LogOutputs {
public:
    // Lines below this level are not printed on stderr (the default prints everything).
    static void SetConsoleLevel(LogLevel level);

    // From now on every line is also written to this file. The file starts empty; the last
    // run's file is kept beside it as "<name>.previous<ext>", so the log of a run that crashed
    // survives the next start, and neither grows past one run. False (a warning) when the
    // file cannot be opened; the log goes on without it.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    // Writes the lines that wait, on the calling thread, before it returns.
    static void Flush();
};

}  // namespace Engine

#pragma once

// Counts the allocations made through operator new on the calling thread while an
// AllocationCount lives. The count comes from replacing the global allocation functions, which
// is done for a whole program: a program that counts is built with support/allocation_count.cpp
// (tests/CMakeLists.txt and bench/CMakeLists.txt name those programs, and only they have this
// class), every other keeps the standard ones. Under AddressSanitizer malloc is intercepted, but
// the replaced operator new is still the one called. Allocations of other threads (a save
// writer, a worker of another test) are never counted.
class AllocationCount {
public:
    // Whether the first few counted allocations keep their stacks, for PrintTakenStacks.
    enum class Stacks { Skip, Take };

    explicit AllocationCount(Stacks stacks = Stacks::Skip);
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // The allocations counted so far.
    long Value() const;

    // The blocks operator new has handed out and operator delete has not yet taken back, over
    // every thread, since the program started: what the program holds on the heap, in blocks.
    // (Blocks of malloc called directly, by the C libraries, are not in it.)
    static long LiveBlocks();
    // The blocks the main thread has taken from operator new that no thread has given back:
    // what the game holds, whatever other threads take for themselves meanwhile (a worker's
    // buffers, a test beside it). A block the main thread handed on (a log line, a save batch)
    // counts until the thread it went to lets go of it.
    static long MainThreadLiveBlocks();

    // Prints to stderr the stacks taken by this thread's last count that took them, symbolised
    // where the sanitiser can; a failure says where its allocations come from.
    static void PrintTakenStacks(const char* heading);
};

// Counts the allocations of a process's main thread, for measuring the shipped binary:
//   cc -O2 -shared -fPIC -o /tmp/allocations.so scripts/measure/main_thread_allocations.c -ldl
//   MALLOC_COUNT_FILE=/tmp/n LD_PRELOAD=/tmp/allocations.so build/release/merge-zelkin --headless ...
// The count of malloc, calloc and realloc calls made on the main thread is written at exit
// (to stderr without MALLOC_COUNT_FILE). The calls made before the real functions are found
// are served from a small static buffer.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/syscall.h>
static unsigned long long g_count = 0;
static pid_t g_main = 0;
static void* (*real_malloc)(size_t) = 0;
static void* (*real_calloc)(size_t, size_t) = 0;
static void* (*real_realloc)(void*, size_t) = 0;
static char g_buf[65536]; static size_t g_used = 0;
static inline void count(void) { if (g_main && syscall(SYS_gettid) == g_main) g_count++; }
__attribute__((constructor)) static void init(void) {
  real_malloc = dlsym(RTLD_NEXT, "malloc"); real_calloc = dlsym(RTLD_NEXT, "calloc");
  real_realloc = dlsym(RTLD_NEXT, "realloc"); g_main = getpid();
}
__attribute__((destructor)) static void fini(void) {
  const char* f = getenv("MALLOC_COUNT_FILE");
  FILE* o = f ? fopen(f, "w") : stderr; if (o) { fprintf(o, "%llu\n", g_count); if (f) fclose(o); }
}
void* malloc(size_t n) { if (!real_malloc) { void* p = g_buf + g_used; g_used += (n + 15) & ~15UL; return p; } count(); return real_malloc(n); }
void* calloc(size_t a, size_t b) { if (!real_calloc) { void* p = g_buf + g_used; g_used += (a*b + 15) & ~15UL; return p; } count(); return real_calloc(a, b); }
void* realloc(void* p, size_t n) { count(); return real_realloc(p, n); }
void free(void* p) { static void (*real_free)(void*) = 0; if ((char*)p >= g_buf && (char*)p < g_buf + sizeof g_buf) return; if (!real_free) real_free = dlsym(RTLD_NEXT, "free"); real_free(p); }

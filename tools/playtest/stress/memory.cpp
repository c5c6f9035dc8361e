/*
 * Measures this process in KiB, by what its allocator has handed out and by what the kernel keeps
 * resident for it.
 */
#include "playtest/stress/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT: the sanitizer's own name
#endif

namespace playtest {

long heapKibibytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks get mappings of their own, which uordblks leaves out, so hblkhd adds them.
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

long residentKibibytes() {
    long reservedPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace playtest

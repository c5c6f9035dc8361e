/*
 * Tunes glibc's allocator by reserving one large block and freeing it at once, and trims the heap
 * on request.
 */
#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/owned.h"

namespace platform {

void reserveHeapInLargePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr int size = 256 << 20;
    // With no separate mappings the block lies in the heap, and the 512 MiB threshold keeps its
    // 256 MiB there once freed.
    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, 2 * size) == 0) return;
    // The advice outlasts the block.
    const Owned<void, free> block(std::aligned_alloc(static_cast<std::size_t>(getpagesize()), size));
    if (block) madvise(block.get(), size, MADV_HUGEPAGE);
#endif
}

void shrinkHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform

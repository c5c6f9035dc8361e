#pragma once

namespace platform {

/// Makes the heap grow in large pages, and keep what is freed. With small ones, fresh memory for a picture takes
/// longer to come by than the picture takes to unpack. What is reserved costs nothing until it is used.
void reserveHeapInLargePages();

/// Gives freed memory back to the system, also where it lies between blocks in use.
void shrinkHeap();

}  // namespace platform

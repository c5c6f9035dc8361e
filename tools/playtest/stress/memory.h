#pragma once

namespace playtest {

/// What the program has allocated and not yet freed.
long heapKibibytes();
/// What it occupies of the machine's memory.
long residentKibibytes();

}  // namespace playtest

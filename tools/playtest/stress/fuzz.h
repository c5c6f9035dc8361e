#pragma once

#include "playtest/report.h"

namespace playtest {

/// Each case runs in a process of its own and follows from its seed alone, so `--seed S --cases 1` repeats it.
struct FuzzOptions {
    std::uint64_t seed = 1;  ///< Of the first case.
    int cases = 100;
    std::string keep;  ///< A folder to write a case's spoilt files to, if any.
};

/// A case feeds the record, preferences and flags readers many spoilt files, then continues a game from one set.
Report fuzzSaves(const FuzzOptions& options);
/// A case spoils some of the files behind one scene (itself, templates, animations, timelines, figures) and plays it.
Report fuzzData(const FuzzOptions& options);

}  // namespace playtest

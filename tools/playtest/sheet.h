#pragma once

#include "playtest/report.h"

namespace playtest {

struct SheetOptions {
    std::string body;
    std::string file;
    std::string animation;           ///< Empty for the library that suits the body.
    std::vector<std::string> clips;  ///< Empty for all.
};

/// Draws a figure's clips as a contact sheet, a strip of poses for each.
Report drawSheet(const SheetOptions& options);

}  // namespace playtest

/*
 * Prints failures as they happen and quotes text for the JSON line.
 */
#include "playtest/report.h"

#include <cstdio>

namespace playtest {

void Report::fail(const std::string& reason) {
    std::puts(reason.c_str());
    std::fflush(stdout);
    ok_ = false;
}

std::string Report::json(const std::string& text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        // Control characters such as line breaks become spaces, which keeps the report on one
        // line.
        quoted += static_cast<unsigned char>(letter) < ' ' ? ' ' : letter;
    }
    return quoted + '"';
}

}  // namespace playtest

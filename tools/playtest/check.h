#pragma once

#include "playtest/report.h"

namespace playtest {

/// Lists the registered components.
Report listComponents();

/// Loads every scene and template, and asks every component in them what it needs.
Report checkData();

}  // namespace playtest

#pragma once

// The whole set, for source files in which one part of an enemy works with the others.
#include "game/enemies/attack/enemy_attack.h"
#include "game/enemies/brain/enemy_brain.h"
#include "game/enemies/health/enemy_health.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/names.h"
#include "game/poses.h"
#include "game/tags.h"

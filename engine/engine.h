// What nearly every component needs. Widgets, input, animation, physics and sound have their own
// headers.
#pragma once

#include "engine/core/call.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/text.h"
#include "engine/core/type.h"
#include "engine/core/world.h"
#include "engine/templates/templates.h"

// Every action in one include.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Ease.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/ProgressActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/Speed.h"

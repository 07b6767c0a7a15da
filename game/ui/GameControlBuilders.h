// Every GameControl builder of the presentation toolkit in one include: text labels, buttons and
// their texts, labels, sprites and effects, studio nodes.
#pragma once

#include "ui/BuilderColours.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlStudio.h"
#include "ui/GameControlText.h"
#include "ui/Language.h"
#include "ui/PublicDataGame.h"

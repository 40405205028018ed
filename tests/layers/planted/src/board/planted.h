#pragma once
// A board header that reaches up into the game's visuals: the layers check must refuse it.
#include "board/graphe.h"
#include "scene/grapheview.h"

#pragma once

// The window of the player view lives beside its layout's component.
#include "social/PlayerInfo.h"

#pragma once

#include "world/units/GameUnitBaseInfo.h"

// The default data object of a window.
class UIDataInfoBase : public GameUnitBaseInfo {};

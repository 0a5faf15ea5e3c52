#pragma once

#include "core/resources/GameUnitBaseInfo.h"

// The default data object of a window.
class UIDataInfoBase : public GameUnitBaseInfo {};

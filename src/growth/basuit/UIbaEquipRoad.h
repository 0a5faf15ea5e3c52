#pragma once

#include "ui/framework/UIPanelBase.h"

// The ba-road window; its feature fills in the content.
class UIbaEquipRoad : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

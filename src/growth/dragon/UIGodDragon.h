#pragma once

#include "ui/framework/UIPanelBase.h"

// The god-dragon window; its feature fills in the content.
class UIGodDragon : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

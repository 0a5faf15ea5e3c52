#pragma once

#include "ui/framework/UIPanelBase.h"

// The auction house; its feature fills in the views.
class UIActionHouse : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

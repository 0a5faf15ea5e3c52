#pragma once

#include "ui/framework/UIPanelBase.h"

// The auction house window; its feature fills in the content.
class UIActionHouse : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

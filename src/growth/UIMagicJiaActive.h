#pragma once

#include "ui/framework/UIPanelBase.h"

// The magic-armour activation window; its feature fills in the content.
class UIMagicJiaActive : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

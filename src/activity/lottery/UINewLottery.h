#pragma once

#include "ui/framework/UIPanelBase.h"

// The treasure lottery window; its feature fills in the content.
class UINewLottery : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

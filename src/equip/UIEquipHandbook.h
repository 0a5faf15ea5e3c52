#pragma once

#include "ui/framework/UIPanelBase.h"

// The equipment handbook window; its feature fills in the content.
class UIEquipHandbook : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

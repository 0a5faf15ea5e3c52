#pragma once

#include "ui/framework/UIPanelBase.h"

// The war-soul window; its feature fills in the content.
class UIFightSoul : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

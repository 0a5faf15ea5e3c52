#pragma once

#include "ui/framework/UIPanelBase.h"

// The first-recharge window; its feature fills in the content.
class UIFirstPay : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

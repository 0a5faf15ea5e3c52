#pragma once

#include "ui/framework/UIPanelBase.h"

// The one-yuan purchase window; its feature fills in the content.
class UIOnePay : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

#pragma once

#include "ui/framework/UIPanelBase.h"

// The soul-refining window; its feature fills in the content.
class UIMoHun : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

#pragma once

#include "ui/framework/UIPanelBase.h"

// The window that shows another player's details; its feature fills in the content.
class UIPlayerInfo : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

#pragma once

#include "ui/framework/UIPanelBase.h"

// The guild window; its feature fills in the content.
class UIGuild : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

#pragma once

#include "ui/framework/UIPanelBase.h"

// The field-boss window; its feature fills in the content.
class UIWorldBoss : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

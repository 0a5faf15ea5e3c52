#pragma once

#include "ui/framework/UIPanelBase.h"

// The treasure window; its feature fills in the content.
class UICimelia : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

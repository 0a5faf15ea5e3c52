#pragma once

#include "ui/framework/UIPanelBase.h"

// The services of the NPC being talked to; its feature fills in the views.
class UINpcFunc : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

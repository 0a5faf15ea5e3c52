#pragma once

#include "ui/framework/UIPanelBase.h"

// The talk and tasks of the NPC being talked to; its feature fills in the views.
class UINpcTalk : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

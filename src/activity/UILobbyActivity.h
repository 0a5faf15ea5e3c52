#pragma once

#include "ui/framework/UIPanelBase.h"

// The activity hall window; its feature fills in the content.
class UILobbyActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

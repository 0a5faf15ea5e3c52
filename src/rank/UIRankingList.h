#pragma once

#include "ui/framework/UIPanelBase.h"

// The leaderboard window; its feature fills in the content.
class UIRankingList : public UIPanelBase<UIPanelControl, UIDataInfoBase> {};

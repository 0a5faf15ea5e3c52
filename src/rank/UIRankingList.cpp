#include "rank/UIRankingList.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIRankingList, "UIRankingList");

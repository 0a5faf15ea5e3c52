#include "growth/UISpecialRingDataMgr.h"

void UISpecialRingDataMgr::SetSpecialRingRed() {
    // Without the rings' level-up costs held here no ring can be judged able to level.
    SpecialRingRed.clear();
    for (const auto& [id, info] : SpecialRingInfoDic)
        SpecialRingRed[id] = false;
}

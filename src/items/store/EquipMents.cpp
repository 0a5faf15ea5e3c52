#include "items/store/EquipMents.h"

#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotRunestone.h"

bool EquipMents::HavCanIncreaseRunestone() const {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::SpiritStone_Fun, false))
        return false;
    return RedDot::ZRedDotRunestone::CheckWeaponSlot() || RedDot::ZRedDotRunestone::CheckNecklaceSlot() ||
           RedDot::ZRedDotRunestone::CheckRingSlot() || RedDot::ZRedDotRunestone::CheckBraceletSlot();
}

/*
 * Tests constant row 171 afresh on every call, the row the road manager uses too, and stays silent
 * unless told otherwise.
 */
#include "growth/ConstOpenCheck.h"
#include "growth/basuit/BaEquipMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

bool BaEquipMgr::isOpen(bool tell) const {
    constexpr int kOpenRow = 171;
    const bool open = Growth::OpenByConstRow(kOpenRow);
    if (!open && tell)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(8080803));
    return open;
}

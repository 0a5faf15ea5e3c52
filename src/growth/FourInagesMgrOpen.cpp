/*
 * Stays closed when row 131 is missing; a row value of 5 needs 4 open days.
 */
#include "config/tables/GlobalTunables.h"
#include "growth/FourInagesMgr.h"
#include "helpers/GameHelpers.h"

bool FourInagesMgr::IsOpen() {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(131);
    return row && GameHelpers::GetServerOpenDays() >= row->m_value_int - 1;
}

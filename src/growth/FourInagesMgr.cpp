/*
 * Compares the server's open days with constant 131 minus one, inclusive.
 */
#include "growth/FourInagesMgr.h"

#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"

bool FourInagesMgr::IsOpen() const {
    return GameHelpers::GetServerOpenDays() >= GameHelpers::GetConstInt(static_cast<eConstDefine>(131)) - 1;
}

/*
 * Samsara's open check rests on constant row 187 alone; the tips flag is ignored.
 */
#include "growth/ConstOpenCheck.h"
#include "growth/SamsaraMgr.h"

bool SamsaraMgr::isOpen(bool isTips) const {
    (void)isTips;
    return Growth::OpenByConstRow(187);
}

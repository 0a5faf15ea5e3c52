/*
 * Passes the table name "FourPowerUnLockDef" to the table base class.
 */
#include "config/FourPowerUnLockDefManager.h"

FourPowerUnLockDefManager::FourPowerUnLockDefManager() : TableDefManager("FourPowerUnLockDef") {}

FourPowerUnLockDefManager::~FourPowerUnLockDefManager() = default;

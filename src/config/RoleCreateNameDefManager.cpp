/*
 * Names the table for its base; the header counts non-empty cells.
 */
#include "config/RoleCreateNameDefManager.h"

RoleCreateNameDefManager::RoleCreateNameDefManager() : TableDefManager("RoleCreateNameDef") {}

RoleCreateNameDefManager::~RoleCreateNameDefManager() = default;

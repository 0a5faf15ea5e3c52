/*
 * Binds the activity rows to the table name "ActivityDef".
 */
#include "config/ActivityDefManager.h"

ActivityDefManager::ActivityDefManager() : TableDefManager("ActivityDef") {}

ActivityDefManager::~ActivityDefManager() = default;

/*
 * Binds the activity prize rows to the table name "ActivityPrizeDef".
 */
#include "config/ActivityPrizeDefManager.h"

ActivityPrizeDefManager::ActivityPrizeDefManager() : TableDefManager("ActivityPrizeDef") {}

ActivityPrizeDefManager::~ActivityPrizeDefManager() = default;

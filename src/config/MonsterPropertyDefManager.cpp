/*
 * Names the monster table for its base; the header indexes species.
 */
#include "config/MonsterPropertyDefManager.h"

MonsterPropertyDefManager::MonsterPropertyDefManager() : TableDefManager("MonsterPropertyDef") {}

MonsterPropertyDefManager::~MonsterPropertyDefManager() = default;

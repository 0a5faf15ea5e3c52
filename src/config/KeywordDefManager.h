#pragma once

#include "config/WordTableDefManager.h"
#include "config/tables/GuildTeamChat.h"
#include "core/SingleInstance.h"

// The words that names may not contain and that chat masks.
class KeywordDefManager : public WordTableDefManager<KeywordDef, &KeywordDef::m_key> {
public:
    KeywordDefManager() : WordTableDefManager("KeywordDef") {}
};

class KeywordDefManagerInstance : public SingleInstance::SingleInstance<KeywordDefManager> {};

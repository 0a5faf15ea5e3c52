#pragma once

#include "config/WordTableDefManager.h"
#include "config/tables/GuildTeamChat.h"
#include "core/SingleInstance.h"

// The words that names may not contain and that chat masks.
class KeywordDefManager : public WordTableDefManager<KeywordDef, &KeywordDef::m_key> {
public:
    KeywordDefManager();
    ~KeywordDefManager() override;
};

class KeywordDefManagerInstance : public SingleInstance::SingleInstance<KeywordDefManager> {};

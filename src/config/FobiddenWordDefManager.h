/*
 * Ties the word-table base to the m_word column of FobiddenWordDef rows and adds a single-instance
 * holder, with no lookups of its own.
 */
#pragma once

#include "config/WordTableDefManager.h"
#include "config/tables/GuildTeamChat.h"
#include "core/SingleInstance.h"

// The words that make a chat message forbidden.
class FobiddenWordDefManager : public WordTableDefManager<FobiddenWordDef, &FobiddenWordDef::m_word> {
public:
    FobiddenWordDefManager();
    ~FobiddenWordDefManager() override;
};

class FobiddenWordDefManagerInstance : public SingleInstance::SingleInstance<FobiddenWordDefManager> {};

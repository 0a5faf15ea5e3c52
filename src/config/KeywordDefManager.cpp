/*
 * Passes the table name "KeywordDef" to the word-table base class.
 */
#include "config/KeywordDefManager.h"

KeywordDefManager::KeywordDefManager() : WordTableDefManager("KeywordDef") {}

KeywordDefManager::~KeywordDefManager() = default;

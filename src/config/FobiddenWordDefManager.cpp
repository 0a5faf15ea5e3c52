/*
 * Passes the table name "FobiddenWordDef" to the word-table base class.
 */
#include "config/FobiddenWordDefManager.h"

FobiddenWordDefManager::FobiddenWordDefManager() : WordTableDefManager("FobiddenWordDef") {}

FobiddenWordDefManager::~FobiddenWordDefManager() = default;

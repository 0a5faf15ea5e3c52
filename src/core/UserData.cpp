/*
 * Answers the account's user id, borrowing it from the entry object's copy and keeping it once it
 * is nonzero.
 */
#include "core/UserData.h"

std::int64_t UserData::userId() {
    if (m_userId != 0 || m_isEntryCopy)
        return m_userId;
    // Asking itself would recurse without end, hence the test against this.
    if (UserData* entry = EntryInstance()(); entry && entry != this)
        m_userId = entry->userId();
    return m_userId;
}

Hooks::Hook<UserData*()>& UserData::EntryInstance() {
    static Hooks::Hook<UserData*()> hook;
    return hook;
}

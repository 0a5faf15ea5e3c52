/*
 * Returns this object's user id; while that is 0, a non-entry copy takes over the entry object's
 * id.
 */
#include "login/UserData.h"

#include "app/WinMain.h"

std::int64_t UserData::userId() {
    if (m_userId != 0 || m_isEntryCopy)
        return m_userId;
    if (WinMain* entry = WinMain::HasInstance() ? WinMain::instance() : nullptr;
        entry && entry->userData && entry->userData.get() != this)
        m_userId = entry->userData->userId();
    return m_userId;
}

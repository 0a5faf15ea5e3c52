/*
 * Takes the snapshot that DiscardUnsaved restores, unreadable keys included.
 */
#include "platform/MemoryPrefs.h"

namespace Engine {

bool MemoryPrefs::Save() {
    m_saved = m_current;
    m_savedUnreadable = m_unreadable;
    ++m_saveCount;
    return true;
}

}  // namespace Engine

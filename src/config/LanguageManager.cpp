/*
 * Wraps the id-to-text map, with room for 10240 texts reserved up front.
 */
#include "config/LanguageManager.h"

LanguageManager::LanguageManager() {
    m_language.Reserve(10240);
}

const std::string* LanguageManager::GetValueById(std::int32_t id) const {
    return m_language.Find(id);
}

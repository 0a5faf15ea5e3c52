#include "config/LanguageManager.h"

LanguageManager::LanguageManager() {
    m_language.reserve(10240);
}

const std::string* LanguageManager::GetValueById(std::int32_t id) const {
    const auto it = m_language.find(id);
    return it == m_language.end() ? nullptr : &it->second;
}

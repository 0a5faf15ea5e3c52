#pragma once

#include <cstdint>
#include <string>

#include "config/RowMap.h"
#include "core/SingleInstance.h"

// Every text the client shows, by language id; filled once by the language table's load.
class LanguageManager : public SingleInstance::SingleInstance<LanguageManager> {
public:
    LanguageManager();

    // The text of id (possibly empty), or null when there is none.
    const std::string* GetValueById(std::int32_t id) const;

    RowMap<std::int32_t, std::string> m_language;
};

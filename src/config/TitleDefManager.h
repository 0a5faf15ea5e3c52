#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "config/RowMap.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/SingleInstance.h"

// A title's picture: kind 0 a sprite of the shared title atlas, kind 1 an animated-title atlas.
class TitleDefExtra {
public:
    // The kind-to-name map, or null when the title has no icon.
    const std::unordered_map<std::int32_t, std::string>* SpriteList() const {
        return m_spriteList ? &*m_spriteList : nullptr;
    }

    std::optional<std::unordered_map<std::int32_t, std::string>> m_spriteList;
};

class TitleDefManager : public TableDefManager<TitleDef> {
public:
    TitleDefManager();
    ~TitleDefManager() override;

    // The picture record of a title, or null.
    const TitleDefExtra* GetExtraDataByID(std::int32_t id) const { return m_iconData.Find(id); }
    const RowMap<std::int32_t, TitleDefExtra>& iconData() const { return m_iconData; }

protected:
    void OnClear() override { m_iconData.Clear(); }
    void OnRowAdded(const TitleDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, TitleDefExtra> m_iconData;
};

class TitleDefManagerInstance : public SingleInstance::SingleInstance<TitleDefManager> {};

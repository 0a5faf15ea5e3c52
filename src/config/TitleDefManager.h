#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/RowMap.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/SingleInstance.h"

// A title's picture: kind 0 a sprite of the shared title atlas, kind 1 an animated-title atlas.
// The name is a part of the row's icon text, valid while the table is loaded.
class TitleDefExtra {
public:
    // Whether the row names an icon at all (one that is not a name and a kind gives no sprite).
    bool HasIcon() const { return m_hasIcon; }
    // The name the icon gives under kind, if it is of that kind.
    std::optional<std::string_view> Sprite(std::int32_t kind) const {
        if (!m_hasSprite || kind != m_kind)
            return std::nullopt;
        return m_name;
    }

    std::string_view m_name;
    std::int32_t m_kind = 0;
    bool m_hasIcon = false;
    bool m_hasSprite = false;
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

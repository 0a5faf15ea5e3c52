#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/SingleInstance.h"

namespace ProtoNetWorkMessage {
class sabac_worship_infos;
class castellan_info;
}  // namespace ProtoNetWorkMessage

// The castle kind worshipped at.
enum class SabacType : int { None = 0, LungHegemony = 1, Sabac = 2 };
// The worship kind.
enum class SabacWorshipType : int { CoinWorship = 1, GoldWorship = 2 };
// Castle kind * 10 + worship kind.
enum class SabacTypeWorship : int {
    LungHegemonyCoin = 11,
    LungHegemonyGold = 12,
    SabacCoin = 21,
    SabacGold = 22
};

// One worship kind's state as the server counts it.
class SabacWorshipInfo {
public:
    SabacWorshipInfo() = default;
    explicit SabacWorshipInfo(const ProtoNetWorkMessage::sabac_worship_infos& info);
    std::int32_t sabac_type = 1, type = 2, times = 3, id = 4;
};

// The castle holder's look.
class CastellanInfos {
public:
    CastellanInfos() = default;
    explicit CastellanInfos(const ProtoNetWorkMessage::castellan_info& info);
    std::int64_t id = 0;
    std::string name;
    std::int32_t level = 0, career = 0, sex = 0, cloth_id = 0, wing_id = 0, wing_view_id = 0, weapon_id = 0,
                 weapon_strong_level = 0;
};

// The castle worship: the holder and its look, the player's record per worship kind and the counts
// allowed. Its data's arrival opens the worship window.
class SabacWorshipDataMgr : public SingleInstance::SingleInstance<SabacWorshipDataMgr> {
public:
    // Asks for the worship state of CurSabacType.
    void ReqSabacOpen();
    void SetSabacWorshipInfos(const SabacWorshipInfo& info);
    void SetMember(const CastellanInfos& info) { m_CurCastellanInfos = info; }
    void SetAllTimes();
    // The count allowed under the key "{value}{val}" read as a number; 0 when there is none.
    std::int32_t GetWorshipAllTimes(std::int32_t value, std::int32_t val) const;
    // The record of a worship kind, or null.
    const SabacWorshipInfo* Record(SabacWorshipType kind) const;
    const CastellanInfos& CurCastellanInfos() const { return m_CurCastellanInfos; }
    const std::map<SabacWorshipType, SabacWorshipInfo>& MySabacWorship() const { return m_MySabacWorship; }

    // Forgets the role's records; the holder and the castle kind stay.
    void Destroy() { m_MySabacWorship.clear(); }

    // The holder's player id; 0 or less for none.
    std::int64_t WorshipHeroId = 0;
    // The castle the window is about.
    SabacType CurSabacType = SabacType::Sabac;
    std::map<std::int32_t, std::int32_t> SabacWorshipAllTimes;

private:
    std::map<SabacWorshipType, SabacWorshipInfo> m_MySabacWorship;
    CastellanInfos m_CurCastellanInfos;
};

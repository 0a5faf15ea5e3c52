#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"

class EquipCollectionDef;
namespace ProtoNetWorkMessage {
class equip_suit_infos;
}

// What the server says of a suit.
enum class EquipSuitState : std::int32_t { Select = 0, CanActivate = 1, HaveActivate = 2 };

// One piece of a suit.
class SuitEquipInfo {
public:
    std::int32_t m_Id = 0;
    bool m_HaveSelect = false;
};

// One suit as last reported.
class EquipSuitInfos {
public:
    EquipSuitInfos() = default;
    explicit EquipSuitInfos(const ProtoNetWorkMessage::equip_suit_infos& record);

    std::int32_t m_Id = 0;
    // By item id, in the wire order; a repeated id keeps its first place.
    OrderedMap<std::int32_t, SuitEquipInfo> m_Data;
    std::int32_t m_State = 0;
    // Pieces reported with have_select exactly 1, a repeated id counted each time.
    std::int32_t m_HaveCollect = 0;
    std::int32_t m_NeedCollsct = 0;
    const EquipCollectionDef* m_Def = nullptr;

private:
    SuitEquipInfo m_equipInfo;
    std::int32_t m_count = 0;
};

// The suit handbook: the records the server sent, the suits the player sees, their summed
// attributes and the red-dot flag. It only keeps what the server says.
class UIEquipHandbookDataMgr : public SingleInstance::SingleInstance<UIEquipHandbookDataMgr> {
public:
    using SuitMap = OrderedMap<std::int32_t, std::shared_ptr<EquipSuitInfos>>;

    const SuitMap& EquipSuitAllData() const { return m_EquipSuitAllData; }
    const SuitMap& MyEquipSuitData() const { return m_MyEquipSuitData; }
    const std::vector<std::string>& AllShowAttribute() const { return m_AllShowAttribute; }
    bool IsRed() const { return m_IsRed; }

    // Forgets every record and asks the server again.
    void ReqEquipSuitData();
    // Takes one record and rebuilds the sum, the lines and the flag.
    void SetEquipSuitAllData(const ProtoNetWorkMessage::equip_suit_infos& record);
    // Takes several records and rebuilds once: what the last record leaves is what counts, and a
    // long list costs the same per suit as a short one.
    void SetEquipSuitAllData(const std::vector<const ProtoNetWorkMessage::equip_suit_infos*>& records);
    // One suit's own lines, full values whatever its state.
    void GetSuitEquipAttribute(const std::string& attributes, std::vector<std::string>& lines) const;

    // Some visible suit can be activated.
    bool m_IsRed = false;
    // A suit the window opens the next time it builds its list; 0 for none.
    std::int32_t m_needShowSuitId = 0;

private:
    std::shared_ptr<EquipSuitInfos> SetEquipSuitInfos(const ProtoNetWorkMessage::equip_suit_infos& record);
    void SetMyEquipSuitData(const std::shared_ptr<EquipSuitInfos>& suit);
    void GetAllAttribute();
    static void GetAddAttribute(const EquipSuitInfos& suit, OrderedMap<std::int32_t, std::int32_t>& sum);
    void GetAllShowAttribute();
    bool HaveRed() const;
    void Rebuild();

    SuitMap m_EquipSuitAllData;
    SuitMap m_MyEquipSuitData;
    OrderedMap<std::int32_t, std::int32_t> m_AllAttribute;
    std::vector<std::string> m_AllShowAttribute;
};

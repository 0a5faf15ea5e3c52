#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"

class WarSoulDef;
namespace ProtoNetWorkMessage {
class gs2c_war_soul_info;
class gs2c_update_war_soul_bag;
}  // namespace ProtoNetWorkMessage

// The war souls as the server last reported them: the soul bag (soul id to count), the worn souls
// and the last hunt, with the feed page's working selection and the sorted views the pages show.
class FightSoulMgr : public SingleInstance::SingleInstance<FightSoulMgr> {
public:
    using SoulBag = OrderedMap<std::int32_t, std::int32_t>;
    static constexpr std::size_t kMaxSelect = 12;

    FightSoulMgr();

    // Opens by server merges alone and then asks for the whole state.
    void RequestFightSoulData();
    void InItFightSoulData(const ProtoNetWorkMessage::gs2c_war_soul_info& msg);
    // The counts are absolute: 0 removes a soul.
    void UpdateFightSoulBag(const ProtoNetWorkMessage::gs2c_update_war_soul_bag& msg);
    void GetServerBuyCallback(const std::vector<std::int32_t>& ids);

    std::int32_t GetCountInBagByID(std::int32_t id) const;
    const WarSoulDef* GetEquipFightSoulByType(std::int32_t type) const;
    // The bag by id mod 100, highest first; ties keep the bag's order.
    SoulBag GetOrderBag() const;
    // Refills m_currentTypeList with every type that has a composable level.
    bool CheckCanHC();
    // The bag holds the hunt item of constant row 82.
    bool CheckCanShootSoul() const;
    // Refills m_ReBirthDic, m_autoSortList and m_ReBirthIdList from the unselected feedable souls.
    const SoulBag& GetCanReBirthItems();
    std::int32_t GetCountInList(std::int32_t id) const;

    bool isOpen = false;
    std::vector<std::int32_t> m_BuyListId;
    std::vector<std::int32_t> m_EquipedFightSoulIdList;
    SoulBag m_FightSoulDic;
    SoulBag m_ReBirthDic;
    SoulBag _preBagItemDic;
    std::vector<std::int32_t> m_currentSelectIdList;
    std::vector<std::int32_t> m_autoSortList;
    std::vector<std::int32_t> m_ReBirthIdList;
    bool isRebirth = false;
    std::vector<std::int32_t> m_currentTypeList;

private:
    static void UpdateDots();
};

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingleInstance.h"
#include "pay/FirstPayData.h"

class Item;
class VipDef;

enum class eVipAwardStateType : int { CantGet = 0, CanGet = 1, IsGet = 2 };

// One item of a VIP gift, with what its widget shows.
class VipAward {
public:
    VipAward() = default;
    VipAward(std::int32_t itemId, std::int32_t number);
    // "id,count".
    explicit VipAward(std::string_view idAndCount);
    // Clears the list and fills it from "id,count,x;id,count,x"; entries of another size are skipped.
    static void Build(std::string_view value, std::vector<VipAward>& list);

    std::int32_t itemId() const { return m_itemId; }
    std::int32_t number() const { return m_number; }
    const std::string& itemRes() const { return m_itemRes; }
    std::int32_t quality() const { return m_quality; }
    const std::shared_ptr<Item>& item() const { return m_item; }

private:
    void LookUp();
    std::int32_t m_itemId = 0;
    std::int32_t m_number = 0;
    std::string m_itemRes;
    std::int32_t m_quality = 0;
    std::shared_ptr<Item> m_item;
};

// One VIP level: its row, its one-time level gift and its daily gift.
class VIP {
public:
    // Row only.
    void Init(std::int32_t level);
    void Init(std::int32_t level, eVipAwardStateType s);
    void InitDaily(std::int32_t level, eVipAwardStateType s);
    void SetState(eVipAwardStateType s) { state = s; }
    void SetDailyState(eVipAwardStateType s);
    const VipDef* GetInfo() const { return m_info; }
    bool CanLevelUP() const;
    const std::vector<VipAward>& vipReward() const { return m_vipReward; }
    const std::vector<VipAward>& DailyReward() const { return m_dailyReward; }

    const VipDef* m_info = nullptr;
    std::vector<VipAward> m_vipReward;
    std::vector<VipAward> m_dailyReward;
    // The level gift's and the daily gift's claim states.
    eVipAwardStateType state = eVipAwardStateType::CantGet;
    eVipAwardStateType dailyState = eVipAwardStateType::CantGet;

private:
    static const VipDef* RowOf(std::int32_t level);
};

// The per-role VIP and recharge state.
class VIPHelper : public SingleInstance::SingleInstance<VIPHelper> {
public:
    static constexpr int kLevels = 16;

    VIPHelper();

    // The first-recharge offer, or none.
    FirstPayData* FirstpayPrizeData() { return m_firstPay.get(); }
    std::unique_ptr<FirstPayData> m_firstPay;

    // Indexed by VIP level, 0 to 15.
    std::array<VIP, kLevels> Datas{};
    std::array<FirstPayData, 2>& PayDatas() { return m_payDatas; }
    FistPayPrizeState_Type PayState(int tier) const {
        return m_payDatas[static_cast<std::size_t>(tier)].prizeState;
    }

    // VIP level -> VipDef key, from the global level-to-key list.
    std::map<std::uint8_t, std::int32_t> MoneyValueInterval;
    // The key found by the last GetID.
    std::int32_t money = 1;
    // The VipDef key (the recharge total that reaches it) of a VIP level; 0 when absent.
    static std::int32_t GetID(std::int32_t vipLevel);
    // Decodes "level,key;level,key"; entries that do not parse are skipped, the first of a level kept.
    static std::map<std::uint8_t, std::int32_t> ParseLevelKeys(std::string_view list);

    // The recharge toward a VIP level in whole yuan: paid, asked and still to pay. The VIP table and
    // the role's total count hundredths of a yuan; paid rounds down and asked up, so that what is
    // left is always asked - paid and a player is never told 0 while short.
    struct YuanToward {
        std::int64_t paid = 0;
        std::int64_t asked = 0;
        std::int64_t left = 0;
    };
    static YuanToward Toward(std::int64_t total, std::int64_t threshold);

    // Whether the recharge item of a pay id has had its first-purchase bonus. Only ids 0 to 30 have
    // a bit: 2^31 and beyond do not fit the server's 32-bit set.
    static bool HasDoubleFirst(std::int32_t doubleSingle, std::int32_t payId);

    // Tells the VIP windows to refresh, then whether some level's gift can be claimed.
    bool PerVipGet();
    // The distinguished-guest state.
    std::int32_t guestState = 0;
    // Today's daily gift is taken (setting it tells the VIP windows).
    bool DailyGet() const { return m_dailyGet; }
    void set_DailyGet(bool v);
    // Level gifts taken: bit L - 1 for level L.
    void InitGetAward(std::int32_t state);
    // 1: today's daily gift is still open for every level reached; anything else: taken.
    void InitGetDailyAward(std::int32_t state);
    // The first-recharge tiers, two bits each (reached, taken); only tier 0 is read elsewhere.
    void SetFirstPayAward(std::int32_t state);
    // The double first-recharge bits over pay ids.
    void RefshPayListFirstSingle(std::int32_t state);
    // The player's VIP level became vipLevel: gifts of levels reached open up.
    void VipChange(std::int32_t vipLevel);
    // Levels 1 to vipLevel + 3 (at most 15); null below level -2.
    std::optional<std::vector<VIP*>> GetVipListByLevel(std::int32_t vipLevel);
    // The gold price of a level's gift and the recharge total of a level; 0 without a row.
    std::int32_t BuyMoney(std::int32_t vipLevel);
    std::int32_t PriviMoney(std::int32_t vipLevel);

private:
    void LoadLevelKeys();
    bool m_dailyGet = false;
    std::array<FirstPayData, 2> m_payDatas{};
};

/*
 * Turns packed state numbers and the VIP tables into gift states, item lists and the
 * first-recharge offer. VIPHelper keeps one VIP record for each level from 0 to 15; the InitGet
 * functions fill them, and VipChange later opens gifts as the player's level rises. A record finds
 * its table row through GetID, which maps a level to a row key. The player's VIP level must be up
 * to date before the records are filled, since it decides which gifts are open. The two
 * registrations at the end drop the instance on a role reset and pass level changes on.
 */
#include "pay/VIPHelper.h"

#include <algorithm>
#include <charconv>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "pay/DailyPayData.h"
#include "pay/VipPayManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"

namespace {

// A part that does not parse leaves 0, as the gift lists are read.
template <typename T>
T ParseOr0(std::string_view text) {
    T v = 0;
    // The whole text has to be a number in range: "12" gives 12, while "12x", " 5" and a value too
    // large for T give 0.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : T{0};
}

template <typename T>
bool TryParse(std::string_view text, T& v) {
    // v can be written even when the result is false: "12x" stores 12 and then fails. Callers must
    // use v only on success.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::int32_t PlayerVip() {
    return GameHelpers::playerData().m_vipLevel;
}

}  // namespace

// --- VipAward ---

VipAward::VipAward(std::int32_t itemId, std::int32_t number) : m_itemId(itemId), m_number(number) {
    LookUp();
}

VipAward::VipAward(std::string_view idAndCount) {
    const auto parts = SplitCell(idAndCount, ',');
    m_itemId = ParseOr0<std::int32_t>(parts[0]);
    // Without a comma the count stays 0, and parts after the second are ignored.
    if (parts.size() > 1)
        m_number = ParseOr0<std::int32_t>(parts[1]);
    LookUp();
}

// An id missing from the item table keeps its id and count but leaves the icon empty, the quality
// 0 and the item pointer null, so readers of item() must expect null.
void VipAward::LookUp() {
    if (const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(m_itemId)) {
        m_itemRes = def->m_bagicon.str();
        m_quality = def->m_quality;
        m_item = std::make_shared<Item>(m_itemId);
    }
}

void VipAward::Build(std::string_view value, std::vector<VipAward>& list) {
    list.clear();
    if (value.empty())
        return;
    for (std::string_view entry : SplitCell(value, ';')) {
        const auto parts = SplitCell(entry, ',');
        // The third part is required but not read: "1001,5,0;1002,3" yields only item 1001 with
        // count 5. An entry of three parts whose id does not parse is still added, with id 0.
        if (parts.size() != 3)
            continue;
        list.emplace_back(ParseOr0<std::int32_t>(parts[0]), ParseOr0<std::int32_t>(parts[1]));
    }
}

// --- VIP ---

const VipDef* VIP::RowOf(std::int32_t level) {
    const std::int32_t key = VIPHelper::GetID(level);
    if (key == 0 && VIPHelper::instance().MoneyValueInterval.empty())
        DebugHelper::Log(DebugTypeEnum::RunningLog, "+++++++min");
    const VipDef* row = VipDefManagerInstance::instance().GetDataByID(key);
    if (!row)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "+++++++info");
    // A level past the table's last row has no key and would take the VIP0 row (key 0), whose
    // gift every player may claim.
    if (row && row->m_viplevel != level)
        return nullptr;
    return row;
}

// Leaves the reward lists and both claim states untouched; the helper uses it for level 0.
void VIP::Init(std::int32_t level) {
    m_info = RowOf(level);
}

// Of the state passed in, only IsGet is kept. Otherwise the player's level decides: at VIP 3 the
// gift of level 3 becomes CanGet and that of level 4 CantGet. Without a row the state stays as
// passed and the list stays empty.
void VIP::Init(std::int32_t level, eVipAwardStateType s) {
    m_vipReward.clear();
    state = s;
    m_info = RowOf(level);
    if (!m_info)
        return;
    VipAward::Build(m_info->m_awardItems, m_vipReward);
    if (state != eVipAwardStateType::IsGet)
        state = PlayerVip() >= m_info->m_viplevel ? eVipAwardStateType::CanGet : eVipAwardStateType::CantGet;
}

// Takes the state as given, because InitGetDailyAward has already compared levels. Each call
// raises a VipReminder event through SetDailyState.
void VIP::InitDaily(std::int32_t level, eVipAwardStateType s) {
    m_dailyReward.clear();
    SetDailyState(s);
    m_info = VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(level));
    if (m_info)
        VipAward::Build(m_info->m_awardItems_everyday, m_dailyReward);
}

void VIP::SetDailyState(eVipAwardStateType s) {
    dailyState = s;
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
}

bool VIP::CanLevelUP() const {
    return m_info && m_info->m_viplevel < VIPHelper::kLevels;
}

// --- VIPHelper ---

VIPHelper::VIPHelper() {
    LoadLevelKeys();
}

std::map<std::uint8_t, std::int32_t> VIPHelper::ParseLevelKeys(std::string_view list) {
    std::map<std::uint8_t, std::int32_t> keys;
    if (list.empty())
        return keys;
    for (std::string_view entry : SplitCell(list, ';')) {
        const auto parts = SplitCell(entry, ',');
        std::uint8_t level = 0;
        std::int32_t key = 0;
        // A level above 255 does not fit the 8-bit type and fails to parse, so "300,5" is skipped
        // rather than wrapped to another level.
        if (parts.size() != 2 || !TryParse(parts[0], level) || !TryParse(parts[1], key))
            continue;
        // emplace does not overwrite: "1,600;1,900" maps level 1 to 600.
        keys.emplace(level, key);
    }
    return keys;
}

// If the row is not there the map stays empty, and GetID tries again on its next call. Tables that
// load after the constructor has run are therefore still picked up.
void VIPHelper::LoadLevelKeys() {
    if (const GlobalVariableDef* row = GlobalVariableDefManagerInstance::instance().GetDataByID(1))
        MoneyValueInterval = ParseLevelKeys(row->m_money);
}

std::int32_t VIPHelper::GetID(std::int32_t vipLevel) {
    VIPHelper& self = instance();
    if (self.MoneyValueInterval.empty())
        self.LoadLevelKeys();
    // Map keys are 8-bit, so callers are expected to pass levels from 0 to 255.
    const auto level = static_cast<std::uint8_t>(vipLevel);
    std::int32_t key = 0;
    if (!self.MoneyValueInterval.empty()) {
        if (auto it = self.MoneyValueInterval.find(level); it != self.MoneyValueInterval.end())
            key = it->second;
    } else {
        // Tables without the level-to-key list still name each row's level.
        for (const auto& [id, row] : VipDefManagerInstance::instance().data())
            if (row.m_viplevel == level) {
                key = id;
                break;
            }
    }
    // Written on each call, also with 0 when nothing was found, and lookups such as BuyMoney go
    // through here too. Read it only right after the GetID it belongs to.
    self.money = key;
    return key;
}

bool VIPHelper::HasDoubleFirst(std::int32_t doubleSingle, std::int32_t payId) {
    // The check comes before the shift because shifting by a negative count or by 32 and more is
    // undefined. With a set of 5, ids 0 and 2 are true and id 1 is false.
    if (payId < 0 || payId > 30)
        return false;
    const std::int32_t bit = std::int32_t{1} << payId;
    return (doubleSingle & bit) == bit;
}

bool VIPHelper::PerVipGet() {
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
    // Only level gifts count here; the daily states and level 0 are not looked at.
    for (int level = 1; level < kLevels; ++level)
        if (Datas[static_cast<std::size_t>(level)].state == eVipAwardStateType::CanGet)
            return true;
    return false;
}

void VIPHelper::set_DailyGet(bool v) {
    m_dailyGet = v;
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
}

void VIPHelper::InitGetAward(std::int32_t state) {
    Datas[0].Init(0);
    for (int level = 1; level < kLevels; ++level) {
        // Level 1 uses bit 0, so a state of 5 marks levels 1 and 3 as taken. The others go in as
        // CantGet, and Init raises those the player has reached to CanGet.
        const std::int32_t bit = std::int32_t{1} << (level - 1);
        Datas[static_cast<std::size_t>(level)].Init(
            level, (state & bit) == bit ? eVipAwardStateType::IsGet : eVipAwardStateType::CantGet);
    }
}

void VIPHelper::InitGetDailyAward(std::int32_t state) {
    Datas[0].Init(0);
    set_DailyGet(state != 1);
    const std::int32_t vip = PlayerVip();
    // With state 1 at VIP 3, levels 1 to 3 become CanGet and 4 to 15 CantGet. With another state
    // all fifteen become IsGet, including levels not yet reached.
    for (int level = 1; level < kLevels; ++level)
        Datas[static_cast<std::size_t>(level)].InitDaily(level, state != 1     ? eVipAwardStateType::IsGet
                                                                : level <= vip ? eVipAwardStateType::CanGet
                                                                               : eVipAwardStateType::CantGet);
}

// Both outcomes replace or drop the first-recharge record, so a pointer taken earlier from
// FirstpayPrizeData must not be used after this call.
void VIPHelper::SetFirstPayAward(std::int32_t state) {
    for (int tier = 0; tier < 2; ++tier) {
        // Tier 0 uses bits 0 and 1, tier 1 bits 2 and 3. A state of 7 makes tier 0 Yet (reached
        // and taken) and tier 1 Can (reached, not taken).
        const bool reached = (state >> (2 * tier) & 1) != 0;
        const bool taken = (state >> (2 * tier + 1) & 1) != 0;
        m_payDatas[static_cast<std::size_t>(tier)].prizeState = !reached ? FistPayPrizeState_Type::Cant
                                                                : taken  ? FistPayPrizeState_Type::Yet
                                                                         : FistPayPrizeState_Type::Can;
    }
    // Once the first tier is taken its offer ends and the daily recharge gets its turn, unless
    // that is already at its top level, where MyTurn keeps its value.
    if (PayState(0) == FistPayPrizeState_Type::Yet) {
        if (DailyPayData::CurrentLevel != DailyPayData::MaxLevel)
            DailyPayData::MyTurn = true;
        m_firstPay.reset();
    } else {
        // A new record, so it holds the configuration that came after the tiers were made.
        m_firstPay = std::make_unique<FirstPayData>();
        m_firstPay->prizeState = m_payDatas[0].prizeState;
        DailyPayData::MyTurn = false;
    }
    // The button and HUD events come from the variant push that calls this, once per push.
    if (m_firstPay && m_firstPay->data)
        UIEM::instance().OnEvent(UIEventEnum::FirstPayInit);
}

void VIPHelper::RefshPayListFirstSingle(std::int32_t state) {
    // The bits are stored before the broadcast, so listeners that read them while refreshing see
    // the new set.
    GameHelpers::playerData().set_DoubleSingle(state);
    UIVIPBE::instance().OnEvent<std::vector<std::shared_ptr<Pay>>>(VIPBroadcast::Refresh_PaidNode,
                                                                   VipPayManager::instance().PayMPayList());
}

void VIPHelper::VipChange(std::int32_t vipLevel) {
    if (vipLevel < 1 || vipLevel >= kLevels)
        return;
    // Gifts already taken stay taken, and records without a row are passed over. Levels above
    // vipLevel and the daily states are not touched.
    for (int level = 1; level <= vipLevel; ++level) {
        VIP& record = Datas[static_cast<std::size_t>(level)];
        if (record.state == eVipAwardStateType::IsGet || !record.m_info)
            continue;
        record.state =
            record.m_info->m_viplevel <= vipLevel ? eVipAwardStateType::CanGet : eVipAwardStateType::CantGet;
    }
}

std::optional<std::vector<VIP*>> VIPHelper::GetVipListByLevel(std::int32_t vipLevel) {
    if (vipLevel + 3 < 1)
        return std::nullopt;
    std::vector<VIP*> list;
    // VIP 0 gives levels 1 to 3, and VIP 14 stops at 15. The pointers lead into Datas and end with
    // this instance.
    for (int level = 1; level <= vipLevel + 3 && level < kLevels; ++level)
        list.push_back(&Datas[static_cast<std::size_t>(level)]);
    return list;
}

VIPHelper::YuanToward VIPHelper::Toward(std::int64_t total, std::int64_t threshold) {
    YuanToward t;
    // A total of 1250 against a threshold of 3001 gives 12 paid, 31 asked and 19 left. Negative
    // inputs count as 0, and a total past the threshold leaves 0.
    t.paid = std::max<std::int64_t>(total, 0) / 100;
    t.asked = (std::max<std::int64_t>(threshold, 0) + 99) / 100;
    t.left = std::max<std::int64_t>(t.asked - t.paid, 0);
    return t;
}

std::int32_t VIPHelper::BuyMoney(std::int32_t vipLevel) {
    const VipDef* row = VipDefManagerInstance::instance().GetDataByID(GetID(vipLevel));
    return row ? row->m_buygold : 0;
}

std::int32_t VIPHelper::PriviMoney(std::int32_t vipLevel) {
    const VipDef* row = VipDefManagerInstance::instance().GetDataByID(GetID(vipLevel));
    return row ? row->m_money : 0;
}

ORRIN_REGISTER {
    WorldExitSteps::RoleReset().Register("VIPHelper", [] {
        // Asking first avoids building an instance only to destroy it. The next use of instance()
        // then starts with empty records and reads the level keys again.
        if (VIPHelper::HasInstance())
            VIPHelper::instance().Destroy();
    });
}

ORRIN_REGISTER {
    PlayerHooks::VipChanged().Set([](std::int32_t level) { VIPHelper::instance().VipChange(level); });
}

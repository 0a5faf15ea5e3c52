/*
 * Decides and records the claims of VIP gifts and the purchase and daily gifts of privilege cards.
 * Handle parses a request, takes m_lock, lets ClaimGift, BuyCard or TakeCard check and change the
 * role's record, and sends the result code. The VIP level comes from the pay server and is read
 * before the lock is taken. The lock stays held while items are granted and messages sent, so
 * neither Send nor the card callback may call back into a method that locks it. Daily claims store
 * the day they were made and lapse by comparison when the day changes.
 */
#include "VipServer.h"
#include "GameCodeId.h"

#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// In seconds, like the cards' end times; being 64-bit, it also makes the multiplication by a
// card's days 64-bit.
constexpr std::int64_t kDay = 86400;
// Also keeps the gift bits in range: level 15 uses bit 14 of a 32-bit field.
constexpr int kMaxVipLevel = 15;
// "背包已满": the client asks only for one free cell before a gift's claim.
constexpr int kBagFullText = 70094;

// The group purchase's price: the second number of "old;group".
std::int64_t GroupPrice(const ConstDefineDefManager& consts) {
    // For "98;68" the result is 68. A missing row, a list without ";" or a second part that is no
    // number gives -1, which BuyCard refuses as no card.
    const ConstDefineDef* row = consts.GetDataByID(VipServer::kGroupPriceRow);
    if (!row)
        return -1;
    const std::string_view list = row->m_value_list;
    const std::size_t cut = list.find(';');
    if (cut == std::string_view::npos)
        return -1;
    std::int64_t price = -1;
    const std::string_view text = list.substr(cut + 1);
    std::from_chars(text.data(), text.data() + text.size(), price);
    return price;
}

}  // namespace

VipData::VipData()
    : levels(std::make_unique<VipDefManager>()),
      cards(std::make_unique<Privilege_cardDefManager>()),
      consts(std::make_unique<ConstDefineDefManager>()),
      firstPay(std::make_unique<FirstPayPrizeDefManager>()),
      globals(std::make_unique<GlobalVariableDefManager>()) {}
VipData::~VipData() = default;

bool VipData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*levels, resources, error) && LoadTable(*cards, resources, error) &&
           LoadTable(*consts, resources, error) && LoadTable(*firstPay, resources, error) &&
           LoadTable(*globals, resources, error);
}

int VipServer::VipLevel(std::int64_t role) {
    const int level = m_pay.AccountOf(role).vip;
    return level < 0 ? 0 : level > kMaxVipLevel ? kMaxVipLevel : level;
}

// Returns a copy, so the caller can read it after the lock is released. An unknown role gets an
// empty record.
VipServer::Role VipServer::Of(std::int64_t role) {
    std::lock_guard lock(m_lock);
    return m_roles[role];
}

// A request that cannot be parsed gets no answer but still returns true, since its id belongs
// here.
bool VipServer::Handle(std::int64_t roleId, int id, const std::string& body, std::int64_t nowMs,
                       const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_vip_award: {
            ProtoNetWorkMessage::c2gs_get_vip_award request;
            if (!request.ParseFromString(body))
                return true;
            const int vipLevel = VipLevel(roleId);
            std::lock_guard lock(m_lock);
            Role& role = m_roles[roleId];
            ProtoNetWorkMessage::gs2c_get_vip_award reply;
            reply.set_type(request.type());
            reply.set_vip_level(request.vip_level());
            reply.set_ret_code(ClaimGift(roleId, role, vipLevel, request.type(), request.vip_level(), send));
            if (reply.ret_code() == kGiftBagFull) {
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(1);
                tip.add_args()->set_language_id(kBagFullText);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
            }
            // The reply only makes the page read the states again: the new ones go first.
            if (reply.ret_code() == 0)
                PushGifts(role, vipLevel, send);
            send(Id(GameCode::cmd_gs2c_get_vip_award), reply);
            return true;
        }
        case GameCode::cmd_c2gs_card_info: {
            std::lock_guard lock(m_lock);
            PushCards(m_roles[roleId], nowMs, send);
            return true;
        }
        case GameCode::cmd_c2gs_buy_card: {
            ProtoNetWorkMessage::c2gs_buy_card request;
            if (!request.ParseFromString(body))
                return true;
            std::lock_guard lock(m_lock);
            Role& role = m_roles[roleId];
            ProtoNetWorkMessage::gs2c_buy_card reply;
            reply.set_ret_code(BuyCard(roleId, role, request.card_id(), nowMs, send));
            send(Id(GameCode::cmd_gs2c_buy_card), reply);
            // Here the answer goes first and the cards with their new end times follow.
            if (reply.ret_code() == 0)
                PushCards(role, nowMs, send);
            return true;
        }
        case GameCode::cmd_c2gs_card_reward: {
            ProtoNetWorkMessage::c2gs_card_reward request;
            if (!request.ParseFromString(body))
                return true;
            std::lock_guard lock(m_lock);
            ProtoNetWorkMessage::gs2c_card_reward reply;
            reply.set_card_id(request.card_id());
            reply.set_ret_code(TakeCard(roleId, m_roles[roleId], request.card_id(), nowMs, send));
            send(Id(GameCode::cmd_gs2c_card_reward), reply);
            return true;
        }
        default:
            return false;
    }
}

// A level's gift is bought with that level's gold and gives its items; the daily one is the held
// level's, free. Either is refused whole when the bag cannot take it.
int VipServer::ClaimGift(std::int64_t roleId, Role& role, int vipLevel, int type, int level,
                         const ItemStore::Send& send) {
    // The daily gift is looked up by the level held, the others by the level asked for.
    const VipDef* row = nullptr;
    for (const auto& [key, r] : m_data.levels->data())
        if (r.m_viplevel == (type == 2 ? vipLevel : level))
            row = &r;
    if (type == 1) {
        // The range check has to come before the shift below, which is undefined for a negative
        // count. Level 1 maps to bit 0 and level 3 to bit 2.
        if (level < 1 || level > kMaxVipLevel || vipLevel < level)
            return kLevelTooLow;
        const std::int32_t bit = std::int32_t{1} << (level - 1);
        if (role.levelGifts & bit)
            return kTaken;
        const auto gifts = row ? ItemCounts(row->m_awardItems.view()) : std::vector<std::pair<int, int>>{};
        const std::int32_t price = row ? row->m_buygold : 0;
        // Room is checked before the charge, so a full bag costs no gold; the result of the later
        // Grant is not looked at for that reason.
        if (!m_items.HasRoomForAll(roleId, gifts))
            return kGiftBagFull;
        if (price > 0 && !m_items.Charge(roleId, ItemStore::kIngots, price, kReason, send))
            return kGiftShortOfGold;
        m_items.Grant(roleId, gifts, kReason, send);
        role.levelGifts |= bit;
        return 0;
    }
    if (type == 2) {
        // The daily gift is the one of the level held.
        if (vipLevel < 1 || level != vipLevel)
            return kLevelTooLow;
        if (TakenToday(role.dailyTaken, role.dailyDay))
            return kTaken;
        const auto gifts =
            row ? ItemCounts(row->m_awardItems_everyday.view()) : std::vector<std::pair<int, int>>{};
        // Nothing is paid here, so Grant itself is the check. The claim is marked only after it
        // succeeds, and a role with a full bag can try again the same day.
        if (!m_items.Grant(roleId, gifts, kReason, send))
            return kGiftBagFull;
        role.dailyTaken = true;
        role.dailyDay = m_pay.Today();
        return 0;
    }
    return kBadType;
}

int VipServer::BuyCard(std::int64_t roleId, Role& role, int cardId, std::int64_t nowMs,
                       const ItemStore::Send& send) {
    std::vector<const Privilege_cardDef*> rows;
    std::int64_t price = 0;
    // Card id 0 is the group purchase: every card in the table for one price, paid in a single
    // charge.
    if (cardId == 0) {
        price = GroupPrice(*m_data.consts);
        for (const auto& [id, row] : m_data.cards->data())
            rows.push_back(&row);
    } else if (const Privilege_cardDef* row = m_data.cards->GetDataByID(cardId)) {
        price = row->m_price;
        rows.push_back(row);
    }
    // Catches both an unknown card id and a group price that could not be read, before any gold is
    // taken.
    if (rows.empty() || price < 0)
        return kNoCard;
    if (!m_items.Charge(roleId, ItemStore::kIngots, price, kReason, send))
        return kShortOfGold;
    const auto now = static_cast<std::int32_t>(nowMs / 1000);
    for (const Privilege_cardDef* row : rows) {
        // A card bought for the first time is inserted here with end time 0, so it counts as
        // expired and starts from now.
        Card& card = role.cards[row->m_id];
        // A renewal extends a card still running; an expired one starts again from now.
        const std::int32_t from = card.endTime > now ? card.endTime : now;
        // A 30-day card renewed with 5 days left ends 35 days from now, which is 3024000 seconds.
        card.endTime = static_cast<std::int32_t>(from + row->m_time_int * kDay);
        // Runs once per card, so a group purchase reports each one, and it runs with m_lock held.
        if (m_cardBought)
            m_cardBought(roleId, row->m_id, card.endTime, send);
    }
    return 0;
}

int VipServer::TakeCard(std::int64_t roleId, Role& role, int cardId, std::int64_t nowMs,
                        const ItemStore::Send& send) {
    const auto it = role.cards.find(cardId);
    // A card ends at its end time exactly: in that second it is no longer held.
    if (it == role.cards.end() || it->second.endTime <= nowMs / 1000)
        return kNotHeld;
    if (TakenToday(it->second.taken, it->second.takenDay))
        return kTakenToday;
    // The card's daily gift, whole or not at all.
    const Privilege_cardDef* row = m_data.cards->GetDataByID(cardId);
    if (!m_items.Grant(roleId, row ? ItemCounts(row->m_items.view()) : std::vector<std::pair<int, int>>{},
                       kReason, send))
        return kCardBagFull;
    // Set only once the gift is in the bag. BuyCard leaves these two fields alone, so renewing a
    // card does not give a second gift on the same day.
    it->second.taken = true;
    it->second.takenDay = m_pay.Today();
    return 0;
}

// The flag alone is not enough: it stays set after midnight, and the stored day no longer matching
// is what makes the gift available again.
bool VipServer::TakenToday(bool taken, std::int64_t day) const {
    return taken && day == m_pay.Today();
}

void VipServer::PushGifts(const Role& role, int vipLevel, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_variant_data_set variants;
    variants.set_variant_type(kPlayerVariants);
    auto* gifts = variants.add_variant_list();
    gifts->set_index(kAwardVariant);
    // Sent as the raw bits: with the gifts of levels 1 and 3 taken the value is 5.
    gifts->set_value(role.levelGifts);
    auto* daily = variants.add_variant_list();
    daily->set_index(kDailyVariant);
    // 1 means the gift can be claimed, the reverse of a card's state below, where 1 means taken.
    // Below level 1 it is 0.
    daily->set_value(vipLevel >= 1 && !TakenToday(role.dailyTaken, role.dailyDay) ? 1 : 0);
    send(Id(GameCode::cmd_gs2c_variant_data_set), variants);
}

void VipServer::PushCards(const Role& role, std::int64_t nowMs, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_card_info info;
    for (const auto& [id, card] : role.cards) {
        // Expired cards stay in the record and are only left out of the message. With none running
        // an empty list is sent.
        if (card.endTime <= nowMs / 1000)
            continue;
        auto* entry = info.add_infos();
        entry->set_card_id(id);
        entry->set_valid_time(card.endTime);
        entry->set_state(TakenToday(card.taken, card.takenDay) ? 1 : 0);
    }
    send(Id(GameCode::cmd_gs2c_card_info), info);
}

// Takes the lock for the private overload, which expects its caller to hold it.
void VipServer::PushGifts(std::int64_t roleId, const ItemStore::Send& send) {
    const int vipLevel = VipLevel(roleId);
    std::lock_guard lock(m_lock);
    PushGifts(m_roles[roleId], vipLevel, send);
}

// Resets nothing: the new day already makes the old claims lapse, and the client only has to be
// told.
void VipServer::NewDay(std::int64_t roleId, std::int64_t nowMs, const ItemStore::Send& send) {
    const int vipLevel = VipLevel(roleId);
    std::lock_guard lock(m_lock);
    const Role& role = m_roles[roleId];
    PushGifts(role, vipLevel, send);
    // A role that never bought a card gets no card message; one whose cards have all expired still
    // gets the empty list.
    if (!role.cards.empty())
        PushCards(role, nowMs, send);
}

}  // namespace DevServer

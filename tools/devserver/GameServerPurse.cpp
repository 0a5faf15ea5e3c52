// The game server's side of the prices and gains that other servers name: what they take from a
// role's bag and purse, and what they give.

#include "GameServer.h"

#include "config/tables/Items.h"

namespace DevServer {

namespace {

constexpr int kReasonWorship = 32077;
constexpr int kReasonDoubleReward = 13058;
// A copy's bought entry's money push's reason, and the currency items its price names.
constexpr int kReasonCopyEntry = 13011, kIngotsItem = 80000010, kBindIngotsItem = 80000011;
// A copy's end reward names money by its money items (item type 8), experience by its own.
constexpr int kReasonCopyReward = 13022, kExpItem = 80000005, kMoneyItemType = 8;
// The tower's daily gift's money push's reason: its claim's request.
constexpr int kReasonTowerGift = 13028;

}  // namespace

int GameServer::PurseOfCurrency(int currencyItem) {
    return currencyItem == kBindIngotsItem ? ItemStore::kBindIngots
           : currencyItem == kIngotsItem   ? ItemStore::kIngots
                                           : 0;
}

void GameServer::WirePurses() {
    // The money kinds kept outside the purses: the treasures' materials and honour, and experience.
    for (int type = 1; type <= TreasureRingServer::kGoldBook; ++type)
        m_realm.items.KeepMoney(
            TreasureRingServer::kMaterialItems[type],
            [this, type](std::int64_t playerId, int count, int reason, const ItemStore::Send& send) {
                m_treasureRings.AddMaterial(playerId, type, count, reason, send);
            });
    m_realm.items.KeepMoney(kExpItem, [this](std::int64_t playerId, int count, int, const ItemStore::Send&) {
        m_combat.GiveExp(playerId, count);
    });
    // A bag cell's whole stack goes into the guild warehouse; a bound item stays with its role.
    m_guilds.SetDeposit([this](std::int64_t playerId, int slot,
                               const GuildServer::Send& send) -> std::optional<std::pair<int, int>> {
        const auto& bag = m_realm.items.Of(playerId).bag;
        const auto it = bag.find(slot);
        if (it == bag.end() || it->second.bind() != 0)
            return std::nullopt;
        const std::pair<int, int> stack{it->second.item_id(), it->second.count()};
        if (!m_realm.items.TakeSlot(playerId, slot, send))
            return std::nullopt;
        return stack;
    });
    // A coin worship takes bound coins, else coins; a gold worship takes gold.
    m_castle.SetWorship([this](std::int64_t playerId, int kind, std::int64_t cost, std::int64_t exp,
                               const CastleWarServer::Send& send) {
        ItemStore& items = m_realm.items;
        int purse = ItemStore::kIngots;
        if (kind == 1)
            purse = items.Money(playerId, ItemStore::kBindCoins) >= cost ? ItemStore::kBindCoins
                                                                         : ItemStore::kCoins;
        if (!items.Charge(playerId, purse, cost, kReasonWorship, send))
            return false;
        m_combat.GiveExp(playerId, exp);
        return true;
    });
    // Found gold asked into the bag: by mail when the bag is full, so that nothing found is lost.
    m_mines.SetKeep([this](std::int64_t playerId, int itemId, const MineRounds::Send& send) {
        if (m_realm.items.Gain(playerId, itemId, 1, send))
            return;
        const std::int64_t now = NowMs() / 1000;
        ProtoNetWorkMessage::mail_info mail;
        mail.set_title("挖矿所得");
        mail.set_content("背包已满，挖矿所得随信送达。");
        mail.set_send_name("系统");
        mail.set_send_time(now);
        mail.set_expire_time(now + MailServer::kExpireSeconds);
        auto* carried = mail.add_items();
        carried->set_item_data_id(itemId);
        carried->set_num(1);
        m_mail.Deliver(playerId, mail, send);
    });
    m_mines.SetHeld([this](std::int64_t playerId, std::int64_t itemId) {
        for (const auto& [slot, item] : m_realm.items.Of(playerId).bag)
            if (item.id() == itemId)
                return true;
        return false;
    });
    // A copy's reward at its end: its money into the purse and its experience to the role at once,
    // its goods into the bag, or by mail when the bag has no room for them all.
    m_copyRoad.SetReward([this](std::int64_t playerId, const std::vector<std::pair<int, int>>& reward,
                                const CopyServer::Send& send) {
        ItemStore& items = m_realm.items;
        std::vector<std::pair<int, int>> money, goods;
        for (const auto& gain : reward) {
            const ItemDef* def = items.Definition(gain.first);
            if (gain.first == kExpItem)
                m_combat.GiveExp(playerId, gain.second);
            else
                (def && def->m_type == kMoneyItemType ? money : goods).push_back(gain);
        }
        items.Grant(playerId, money, kReasonCopyReward, send);
        if (goods.empty() || items.Grant(playerId, goods, kReasonCopyReward, send))
            return;
        const std::int64_t now = NowMs() / 1000;
        ProtoNetWorkMessage::mail_info mail;
        mail.set_title("副本奖励");
        mail.set_content("背包已满，副本奖励随信送达。");
        mail.set_send_name("系统");
        mail.set_send_time(now);
        mail.set_expire_time(now + MailServer::kExpireSeconds);
        for (const auto& [item, count] : goods) {
            auto* carried = mail.add_items();
            carried->set_item_data_id(item);
            carried->set_num(count);
        }
        m_mail.Deliver(playerId, mail, send);
    });
    // A copy's bought entry is paid in ingots or bound ingots, by its currency item.
    m_copyRoad.SetPrice(
        [this](std::int64_t playerId, int currencyItem, std::int64_t amount, const CopyServer::Send& send) {
            const int purse = PurseOfCurrency(currencyItem);
            return purse != 0 && m_realm.items.Charge(playerId, purse, amount, kReasonCopyEntry, send);
        });
    m_copyRoad.SetVipOf([this](std::int64_t playerId) { return m_pay.AccountOf(playerId).vip; });
    // The tower's daily gift: its money to the purse, its items into the bag.
    m_copyRoad.SetGift([this](std::int64_t playerId, const std::vector<std::pair<int, int>>& gift,
                              const CopyServer::Send& send) {
        return m_realm.items.Grant(playerId, gift, kReasonTowerGift, send);
    });
    m_copyRoad.SetDouble([this](std::int64_t playerId, std::int64_t cost,
                                const std::vector<std::pair<int, int>>& reward,
                                const CopyServer::Send& send) {
        ItemStore& items = m_realm.items;
        std::vector<std::pair<int, int>> gains;
        std::int64_t exp = 0;
        for (const auto& gain : reward) {
            if (gain.first == kExpItem)
                exp += gain.second;
            else
                gains.push_back(gain);
        }
        // The price is checked before anything is given; the gains' money goes to the purse.
        if (items.Money(playerId, ItemStore::kIngots) < cost ||
            !items.Grant(playerId, gains, kReasonDoubleReward, send))
            return false;
        items.Charge(playerId, ItemStore::kIngots, cost, kReasonDoubleReward, send);
        if (exp > 0)
            m_combat.GiveExp(playerId, exp);
        return true;
    });
}

}  // namespace DevServer

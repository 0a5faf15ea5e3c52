/*
 * Holds the guild's stock by item id and keeps it in step with the server: InitData replaces it,
 * AddItem and DelItem adjust single entries, and each of these raises RefreshWareHouse so an open
 * face redraws. StoreItemBack and GetItemBack turn result codes into tips and redraws without
 * touching the stock. The sorted list is derived from the map and rebuilt on request, so a change
 * belongs in the map.
 */
#include "guild/GuildWareHouseMgr.h"

#include <algorithm>
#include <tuple>

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/ui/Markup.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"
#include "world/player/PlayerData.h"

namespace {

using FloatingText::Tip;

void Refresh() {
    UIEM::instance().OnEvent(UIEventEnum::RefreshWareHouse);
}

// The item's name in its quality colour, after the member's name with its mark-up escaped.
std::string MoveText(int textId, const std::string& roleName, const Item& item) {
    return Format(GameHelpers::GetLanguageString(textId), Engine::UI::EscapeMarkup(roleName),
                  GameHelpers::instance().GetStringByQuality(item.Name(), item.Quality()));
}

}  // namespace

void GuildWareHouseMgr::GetWareHouseEquips() {
    if (isGetted)
        return;
    const ProtoNetWorkMessage::c2gs_get_league_items request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_league_items);
}

// A full replacement, so entries gone from the server's list vanish here too. Setting isGetted is
// what stops GetWareHouseEquips from asking again.
void GuildWareHouseMgr::InitData(const std::vector<ProtoNetWorkMessage::cli_league_item>& items) {
    isGetted = true;
    mWareHouseItems.Clear();
    for (const auto& record : items)
        mWareHouseItems.Set(record.item_data_id(),
                            std::make_shared<Item>(record.item_data_id(), record.num()));
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    mGuildWareHouseItemList.clear();
    for (const auto& [id, item] : mWareHouseItems)
        mGuildWareHouseItemList.push_back(item);
    // The player's own career comes first, then career 0, then the rest, each group by falling
    // quality. For career 2, a career-2 piece of quality 3 beats a career-0 piece of quality 5, as
    // (true, false, 3) > (false, true, 5).
    std::stable_sort(mGuildWareHouseItemList.begin(), mGuildWareHouseItemList.end(),
                     [career](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
                         const auto key = [career](const Item& i) {
                             return std::tuple(i.UseCareer() == career, i.UseCareer() == 0, i.Quality());
                         };
                         return key(*a) > key(*b);
                     });
    Refresh();
}

void GuildWareHouseMgr::AddItem(const ProtoNetWorkMessage::cli_league_item& record,
                                const std::string& role_name) {
    std::shared_ptr<Item> item;
    // A known id gets its count raised on the same Item, so holders of that pointer see the new
    // number; a missing or null entry is made anew.
    if (std::shared_ptr<Item>* held = mWareHouseItems.Find(record.item_data_id()); held && *held) {
        item = *held;
        // The record's count, as DelItem takes it off, so that the counts do not drift.
        if (item->count())
            item->count()->Add(record.num());
    } else {
        item = std::make_shared<Item>(record.item_data_id(), record.num());
        mWareHouseItems.Set(record.item_data_id(), item);
    }
    const std::string text = MoveText(303701008, role_name, *item);
    GameHelpers::SendFactionMsg(text);
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, UIPopup::Popup{text, 1});
    Refresh();
}

void GuildWareHouseMgr::DelItem(const ProtoNetWorkMessage::cli_league_item& record,
                                const std::string& role_name) {
    if (std::shared_ptr<Item>* held = mWareHouseItems.Find(record.item_data_id()); held && *held) {
        // The pointer held leads into the map and must not be used after Remove, so the work goes
        // through a copy that keeps the item alive.
        std::shared_ptr<Item> item = *held;
        // Without a member name nothing is announced, but the count still drops.
        if (!role_name.empty())
            GameHelpers::SendFactionMsg(MoveText(76000003, role_name, *item));
        if (item->count())
            item->count()->sub(record.num());
        // Holding 5 and taking 2 leaves 3; taking the last ones removes the entry, so
        // GetWareHouseNum stops counting it.
        if (item->number() < 1)
            mWareHouseItems.Remove(record.item_data_id());
    }
    Refresh();
}

// Success redraws just the bag, as the stock changes through AddItem; code 2 also redraws the
// warehouse from what is held. Unlisted codes are ignored.
void GuildWareHouseMgr::StoreItemBack(std::int32_t returnCode) {
    switch (returnCode) {
        case 0:
            UIEM::instance().OnEvent(UIEventEnum::RefreshPackage);
            break;
        case 1:
            Tip(303701003);
            break;
        case 2:
            Tip(303701004);
            Refresh();
            break;
        case 3:
            Tip(303701005);
            break;
        default:
            break;
    }
}

void GuildWareHouseMgr::GetItemBack(std::int32_t returnCode) {
    switch (returnCode) {
        case 0:
            UIEM::instance().OnEvent(UIEventEnum::RefreshPackage);
            break;
        case 1:
            Tip(303701006);
            Refresh();
            break;
        case 2:
            Tip(70094);
            break;
        case 3:
            Tip(303701007);
            break;
        case 4:
            Tip(70153);
            break;
        default:
            break;
    }
}

// Returns the member list itself, which the next call and InitData rewrite, so a caller that needs
// the order later must copy it.
const std::vector<std::shared_ptr<Item>>& GuildWareHouseMgr::GetWareHouseItemListRefresh() {
    const PlayerData& player = GameHelpers::playerData();
    const std::int32_t career = player.m_info.m_career;
    const std::int32_t sex = player.m_info.m_sex;
    const std::int32_t level = player.m_info.m_level;
    const std::int32_t zs = player.m_zsLevel;
    mGuildWareHouseItemList.clear();
    for (const auto& [id, item] : mWareHouseItems)
        if (item)
            mGuildWareHouseItemList.push_back(item);
    // The three yes/no tests outrank level and quality. One ZsLevel weighs 1000 levels: ZsLevel 2
    // with level 80 gives 2080 and goes before ZsLevel 1 with level 150 at 1150, if the tests
    // before it are equal. The sum is 64-bit so that large values cannot overflow it.
    const auto key = [&](const Item& i) {
        return std::tuple(i.UseCareer() == career || i.UseCareer() == 0, i.UseSex() == 2 || i.UseSex() == sex,
                          level >= i.UseLevel() && zs >= i.ZsLevel(),
                          std::int64_t{i.UseLevel()} + std::int64_t{i.ZsLevel()} * 1000, i.Quality());
    };
    std::stable_sort(
        mGuildWareHouseItemList.begin(), mGuildWareHouseItemList.end(),
        [&key](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) { return key(*a) > key(*b); });
    return mGuildWareHouseItemList;
}

std::int32_t GuildWareHouseMgr::PackageCellCount(std::int32_t n) {
    // 16 items stay at 16 cells, 17 give (4 + 1) * 4 = 20, and 20, a multiple of 4, gives 24 so
    // that a blank row remains.
    if (n < 17)
        return 16;
    return n % 4 == 0 ? n + 4 : (n / 4 + 1) * 4;
}

// A role reset clears the stock and isGetted, so the next role asks for its own guild's content
// instead of seeing the last one's.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("GuildWareHouseMgr.OnDestroy",
                                         [] { GuildWareHouseMgr::instance().OnDestroy(); });
}

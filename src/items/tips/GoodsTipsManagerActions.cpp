// The tips actions that move an item away or to another place: sell, recycle, the warehouses, the
// lottery houses, the quick slots, the forge and the exp-ball window.

#include <algorithm>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "equip/forge/UIForge.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/ItemSelectedEffectManager.h"
#include "items/windows/UIBag.h"
#include "net/MapServer.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/RightButton.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/ui/UIExpBallPanel.h"
#include "world/player/PlayerData.h"

namespace {

using ItemPtr = GoodsTipsManager::ItemPtr;
using ProtoNetWorkMessage::GameCode;

constexpr HintType kTwoButtons = HintType::Both | HintType::Text;

void CloseTips() {
    UIManager::instance().CloseUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void CloseBag() {
    UIManager::instance().CloseUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using HintWindow::CloseHint;

using FloatingText::Message;

// The message and its id travel separately and nothing here ties them together, so a caller has to
// name the GameCode that belongs to its message type.
template <class M>
void Send(const M& message, GameCode id) {
    MapServer::instance().Send(&message, id);
}

// The item's quality-coloured name and its count, as the confirmations show them.
std::string NameAndCount(const Item& item) {
    return Format("{0}*{1}", GameHelpers::instance().GetStringByQuality(item.Name(), item.Quality()),
                  TableHelper::GetNumberString(item.number()));
}

}  // namespace

std::string GoodsTipsManager::TipLanguageText(std::int32_t quality) const {
    // Qualities outside 1 to 6 have no warning line: the confirmation goes without it.
    if (quality < 1 || quality > static_cast<std::int32_t>(TipLanguage.size()))
        return {};
    // Quality 1 reads index 0 and gives 750001; quality 5 reads index 4 and gives 750005. The
    // range check has to come first, since a quality of 0 would wrap to a huge unsigned index.
    return GameHelpers::Language(TipLanguage[static_cast<std::size_t>(quality - 1)]);
}

bool GoodsTipsManager::IsSpecialSaleItem(const Item& item) const {
    const auto ids = GameHelpers::GetConstIntList(eConstDefine::SpecialSaleItem);
    // Without a configured list no item counts as special, and the list is tested before it is
    // dereferenced.
    return ids && std::find(ids->begin(), ids->end(), item.ItemID()) != ids->end();
}

// Items on the special list are sold at once. For the others the confirmation's right button calls
// SendSaleItem, while the left one only closes the hint.
void GoodsTipsManager::SellBtnCallBack(const ItemPtr& item) {
    if (!item)
        return;
    if (IsSpecialSaleItem(*item)) {
        SendSaleItem(item);
        return;
    }
    std::string text = Format(GameHelpers::Language(40022) + "{0}*{1}？",
                              GameHelpers::instance().GetStringByQuality(item->Name(), item->Quality()),
                              TableHelper::GetNumberString(item->number()));
    const std::string warning = TipLanguageText(item->Quality());
    // The line break is added only together with a warning, or the question would end in an empty
    // line.
    if (!warning.empty())
        text += "\n" + warning;
    // The confirming callback captures the shared pointer by value, so the item stays alive while
    // the question is open even if the tips let go of theirs.
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(
            kTwoButtons, text, GameHelpers::Language(70002), [] { CloseHint(); },
            GameHelpers::Language(70001), [item] { GoodsTipsManager::instance().SendSaleItem(item); });
}

void GoodsTipsManager::SendSaleItem(const ItemPtr& item) {
    if (!item)
        return;
    // An item without a table row is priced at 0 instead of dereferencing a null row.
    const std::int32_t price = item->info() ? item->info()->m_sellprice : 0;
    // The check covers the whole stack. When it returns true nothing is sold and only the hint
    // closes, so the tips stay open on the item.
    if (GameHelpers::BindCoinOverflowCheck(price, item->number())) {
        CloseHint();
        return;
    }
    // The count is read again here, so a confirmed sale uses the stack's size at that moment, not
    // the one read for the question.
    GameHelpers::SellItems(*item, item->number());
    CloseTips();
    CloseHint();
    ItemSelectedEffectManager::instance().HideUI();
}

void GoodsTipsManager::RecaverBtnCallBack(const ItemPtr& item) {
    // The null test comes first, so the unlock check runs only for a real item. A locked function
    // stops here, before a question is opened.
    if (!item || !UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::EquipResolvee, true))
        return;
    std::string text = Format(GameHelpers::Language(901055), NameAndCount(*item));
    const std::string warning = TipLanguageText(item->Quality());
    if (!warning.empty())
        text += "\n" + warning;
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(
            kTwoButtons, text, GameHelpers::Language(70002), [] { CloseHint(); },
            GameHelpers::Language(70001),
            [item] {
                // Runs only from the right button; until then the item and the windows are left as
                // they are.
                GameHelpers::DecomposeItems(*item);
                CloseTips();
                CloseHint();
                ItemSelectedEffectManager::instance().HideUI();
            });
}

void GoodsTipsManager::PutBtnCallBack(const ItemPtr& item) {
    if (!item)
        return;
    ProtoNetWorkMessage::c2gs_bag_to_warehouse request;
    // The request carries the item's position, not its id, so it stands for one particular stack.
    request.set_index(item->PackagePos());
    Send(request, GameCode::cmd_c2gs_bag_to_warehouse);
    CloseTips();
}

void GoodsTipsManager::GetBtnCallBack(const ItemPtr& item) {
    if (!item)
        return;
    ProtoNetWorkMessage::c2gs_warehouse_to_bag request;
    request.set_index(item->PackagePos());
    Send(request, GameCode::cmd_c2gs_warehouse_to_bag);
    CloseTips();
}

void GoodsTipsManager::GuildPutBtnCallBack(const ItemPtr& item) {
    if (!item)
        return;
    ProtoNetWorkMessage::c2gs_store_league_item request;
    request.set_index(item->PackagePos());
    Send(request, GameCode::cmd_c2gs_store_league_item);
    CloseTips();
}

void GoodsTipsManager::GuildGetBtnCallBack(const ItemPtr& item) {
    // A bag without room for one more item stops the request, and the tips stay open.
    if (!item || GameHelpers::BagIsFull(1, true))
        return;
    ProtoNetWorkMessage::c2gs_out_league_item request;
    // Taking out names the item by id, while storing names it by position, so two stacks of the
    // same item produce identical requests.
    request.set_item_data_id(item->ItemID());
    Send(request, GameCode::cmd_c2gs_out_league_item);
    CloseTips();
}

void GoodsTipsManager::GuildDelBtnCallBack(const ItemPtr& item) {
    if (!item)
        return;
    // Here the confirming button is the left one.
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(
            kTwoButtons, GameHelpers::Language(1011253), GameHelpers::Language(70001),
            [item] {
                CloseHint();
                CloseTips();
                ProtoNetWorkMessage::c2gs_remove_league_item request;
                // Uses the item's id, as taking out does, not its position.
                request.set_item_data_id(item->ItemID());
                Send(request, GameCode::cmd_c2gs_remove_league_item);
            },
            GameHelpers::Language(70002), [] { CloseHint(); });
}

void GoodsTipsManager::LotteryBtnCallBack(const ItemPtr& item) {
    if (!item)
        return;
    ProtoNetWorkMessage::c2gs_get_lottery_item request;
    request.set_temp_index(item->PackagePos());
    Send(request, GameCode::cmd_c2gs_get_lottery_item);
    CloseTips();
}

// Shared by the golden egg and special lottery houses, which differ only in the message sent; the
// flag picks it.
void GoodsTipsManager::TakeOutOfHouse(const ItemPtr& item, bool goldEgg) {
    if (!item)
        return;
    const ItemManager& bag = GameHelpers::playerData().m_items;
    // The bag is full when its items fill its grids, for instance 100 items in 100 grids. The
    // player then gets a message and no request is sent, but the tips close all the same.
    if (bag.CurGridNum() == bag.ItemCount()) {
        Message(GameHelpers::Language(70094));
    } else if (goldEgg) {
        ProtoNetWorkMessage::c2gs_egg_out request;
        // The field is a list; a single position is added, so one tap takes out one entry.
        request.add_indexes(item->PackagePos());
        Send(request, GameCode::cmd_c2gs_egg_out);
    } else {
        ProtoNetWorkMessage::c2gs_special_dragon_out request;
        request.add_indexes(item->PackagePos());
        Send(request, GameCode::cmd_c2gs_special_dragon_out);
    }
    CloseTips();
}

void GoodsTipsManager::GoldEggBtnCallBack(const ItemPtr& item) {
    TakeOutOfHouse(item, true);
}

void GoodsTipsManager::SpecialLotteryBtnCallBack(const ItemPtr& item) {
    TakeOutOfHouse(item, false);
}

// The caller passes the target slot and, for each of the other two slots, the item id it holds and
// the number to show the player.
void GoodsTipsManager::JoinQuickSlot(const ItemPtr& item, int slot, std::int32_t otherA, int slotA,
                                     std::int32_t otherB, int slotB) {
    if (!item)
        return;
    // The message names the slot the item already sits in.
    if (otherA == item->ItemID() || otherB == item->ItemID()) {
        // Joining slot 1 with an item already in slot 3 fails the otherA test, so slotB, 3, goes
        // into the message. The refusal changes no slot and leaves the tips open.
        Message(Format(GameHelpers::Language(902401), otherA == item->ItemID() ? slotA : slotB));
        return;
    }
    // The event goes out before the request and does not wait for a reply, so its listeners learn
    // of the new slot first.
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_SetQuickItem, static_cast<std::int32_t>(slot), item);
    ProtoNetWorkMessage::c2gs_quick_item_change request;
    request.set_index(slot);
    request.set_value(item->ItemID());
    Send(request, GameCode::cmd_c2gs_quick_item_change);
    CloseTips();
}

void GoodsTipsManager::JoinOneCallBack(const ItemPtr& item) {
    const SettingData& keys = GameGlobalData::instance().settingData();
    // Only slots two and three are passed for the duplicate test. An item already in slot 1 is
    // therefore not refused and is simply sent again.
    JoinQuickSlot(item, static_cast<int>(eQuickIndexType::QuickIndex1), keys.QuickKeyTwo(), 2,
                  keys.QuickKeyThree(), 3);
}

void GoodsTipsManager::JoinTwoCallBack(const ItemPtr& item) {
    const SettingData& keys = GameGlobalData::instance().settingData();
    JoinQuickSlot(item, static_cast<int>(eQuickIndexType::QuickIndex2), keys.QuickKeyOne(), 1,
                  keys.QuickKeyThree(), 3);
}

void GoodsTipsManager::JoinThreeCallBack(const ItemPtr& item) {
    const SettingData& keys = GameGlobalData::instance().settingData();
    JoinQuickSlot(item, static_cast<int>(eQuickIndexType::QuickIndex3), keys.QuickKeyOne(), 1,
                  keys.QuickKeyTwo(), 2);
}

void GoodsTipsManager::OnClickGoToForge(const std::string& command, const ItemPtr& currentItem) {
    CloseTips();
    CloseBag();
    if (UIForge* forge = UIManager::instance().OpenUI<UIForge>(ePanelShowStyle::CenterScaleBigNomal))
        forge->SetCommand(command);
    // Stored before the event is raised, so a listener that reads m_selectedItem finds the new
    // item. Both steps run even when no forge window was returned.
    m_selectedItem = currentItem;
    UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyItemChange, currentItem);
}

void GoodsTipsManager::GoToExpBall(const ItemPtr& item) {
    (void)item;
    // Has to come before OpenUI, or it would close the new panel too. The item argument is not
    // needed: GetIetmBtnState has already put the full ball in ExpBallPanel::m_SelectedItem.
    UIManager::instance().CloseAllUI();
    UIManager::instance().OpenUI<UIExpBallPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void GoodsTipsManager::OnShenQiGet(const ItemPtr& item) {
    UIEM::instance().OnEvent(UIEventEnum::Artifact_EquipGet, item);
    CloseTips();
}

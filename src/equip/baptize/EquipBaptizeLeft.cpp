/*
 * Runs the baptize page for one chosen piece: its head, its current lines with locks, the rolled
 * lines and the price. A choice in the list arrives as an event and redraws the page. The roll and
 * sure buttons only send requests; the item is changed when the reply arrives as
 * EquipBaptizeResult. The lock count and limit are in GameHelpers and shared with the rows, so
 * they have to be reset together with the rows' marks.
 */
#include "equip/baptize/EquipBaptizeLeft.h"

#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "core/DebugHelper.h"
#include "core/OrderedMap.h"
#include "core/audio/AudioManager.h"
#include "equip/baptize/BaptizeAttribute.h"
#include "equip/baptize/LockCosts.h"
#include "equip/forge/ForgeEquipmentList.h"
#include "growth/talent/UIStrong.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<EquipBaptizeLeft> EquipBaptizeLeft::s_class =
    Engine::ClassInfo<EquipBaptizeLeft>("EquipBaptizeLeft")
        .Field("m_icon", &EquipBaptizeLeft::m_icon)
        .Field("m_qua", &EquipBaptizeLeft::m_qua)
        .Field("m_strengLevelBg", &EquipBaptizeLeft::m_strengLevelBg)
        .Field("m_moneyIcon", &EquipBaptizeLeft::m_moneyIcon)
        .Field("m_name", &EquipBaptizeLeft::m_name)
        .Field("m_level", &EquipBaptizeLeft::m_level)
        .Field("m_career", &EquipBaptizeLeft::m_career)
        .Field("m_strengLevel", &EquipBaptizeLeft::m_strengLevel)
        .Field("m_cost", &EquipBaptizeLeft::m_cost)
        .Field("m_lockCost", &EquipBaptizeLeft::m_lockCost)
        .Field("m_bind", &EquipBaptizeLeft::m_bind)
        .Field("m_curAttributes", &EquipBaptizeLeft::m_curAttributes)
        .Field("m_newAttributes", &EquipBaptizeLeft::m_newAttributes)
        .Field("m_useCoin", &EquipBaptizeLeft::m_useCoin)
        .Field("m_useGold", &EquipBaptizeLeft::m_useGold)
        .Field("m_useBindGold", &EquipBaptizeLeft::m_useBindGold)
        .Method("UseCoinBtnCallBack", &EquipBaptizeLeft::UseCoinBtnCallBack)
        .Method("UseTypeChangeCallBack", &EquipBaptizeLeft::UseTypeChangeCallBack)
        .Method("SureBtnCallBack", &EquipBaptizeLeft::SureBtnCallBack);

namespace {

using ProtoNetWorkMessage::GameCode;

using WidgetSet::SetSprite;
void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    // Writes only when the text differs.
    if (Engine::UI::Label* l = label.Get(); l && l->text() != text)
        l->set_text(text);
}
using WidgetSet::SetShown;

// The display texts of a set of lines, one per shown line (an attack pair makes one).
std::vector<std::string> Lines(const Item& item, const LineMap& lines) {
    OrderedMap<std::int32_t, std::string> texts;
    item.GetRandomBaptizeAtr(texts, lines, true);
    std::vector<std::string> out;
    for (const auto& [key, text] : texts)
        out.push_back(text);
    return out;
}

void ShowLine(BaptizeAttribute& row, const std::string& text) {
    // Splits at the first colon: "Attack:5" gives the name "Attack" and the value "5". Without a
    // colon the whole text is the name and the value is empty.
    const auto colon = text.find(':');
    row.SetData(text.substr(0, colon), colon == std::string::npos ? std::string() : text.substr(colon + 1));
}

// Looked up by ItemID(), the table id, not by the piece's own ID(). Null means there is no baptize
// row, and the page then shows no price.
const XilianDef* Row(const Item& item) {
    return XilianDefManagerInstance::instance().GetDataByID(item.ItemID());
}

// Type 1 is coin, 2 is gold and any other value is bound gold. MoneySprite splits the types the
// same way, so the two must change together.
std::int32_t CostOf(const XilianDef& row, std::int32_t type) {
    return type == 2 ? row.m_gold : type == 1 ? row.m_coin : row.m_bindgold;
}

const char* MoneySprite(std::int32_t type) {
    return type == 1   ? "ui_common_icon_jinbi"
           : type == 2 ? "ui_common_icon_yuanbao"
                       : "ui_common_icon_bangyuan";
}

using HintWindow::CloseHint;

UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Searches the bag first and then the worn slots; null when the piece is in neither.
std::shared_ptr<Item> FindOwned(std::int64_t uid) {
    const PlayerData& player = GameHelpers::playerData();
    if (auto carried = player.m_items.GetPackageItemByID(uid))
        return carried;
    return player.m_equips.GetEquipMentItemByID(uid);
}

// The currency's icon stands only beside a price: with no price (an item that cannot be baptized,
// no item chosen) an icon alone reads as a figure left out.
void CostShown(const Engine::Ref<Engine::UI::Sprite>& icon, const Engine::Ref<Engine::UI::Label>& cost) {
    if (Engine::UI::Sprite* s = icon.Get())
        s->sceneObject()->set_active(cost.Get() && !cost.Get()->text().empty());
}

}  // namespace

// OnDestroy removes these same four pairs. A handler added here needs its removal there, or the
// event manager is left with a call into a destroyed page.
void EquipBaptizeLeft::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipBaptizeRecaver, this, &EquipBaptizeLeft::Recaver);
    ui.AddEvent(UIEventEnum::EquipBaptizeItemChange, this, &EquipBaptizeLeft::EquipBaptizeItemChang);
    ui.AddEvent(UIEventEnum::EquipBaptizeItemLock, this, &EquipBaptizeLeft::EquipBaptizeItemLock);
    ui.AddEvent(UIEventEnum::EquipBaptizeResult, this, &EquipBaptizeLeft::EquipBaptizeResult);
    m_subscribed = true;
}

void EquipBaptizeLeft::OnDestroy() {
    // Limits the removal to a page whose OnCreate ran, and makes a second call do nothing.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::EquipBaptizeRecaver, this, &EquipBaptizeLeft::Recaver);
    ui.RemoveEvent(UIEventEnum::EquipBaptizeItemChange, this, &EquipBaptizeLeft::EquipBaptizeItemChang);
    ui.RemoveEvent(UIEventEnum::EquipBaptizeItemLock, this, &EquipBaptizeLeft::EquipBaptizeItemLock);
    ui.RemoveEvent(UIEventEnum::EquipBaptizeResult, this, &EquipBaptizeLeft::EquipBaptizeResult);
}

// Reads m_item without a null check, as do ShowCurrentLines, ShowResultLines and ShowCost; callers
// make sure that a piece is chosen.
void EquipBaptizeLeft::ShowHead() {
    const Item& item = *m_item;
    GameHelpers& helpers = GameHelpers::instance();
    SetSprite(m_icon, item.Icon());
    SetSprite(m_qua, helpers.GetQualityIconName(item.Quality()));
    SetText(m_name, item.Name());
    SetText(m_level, std::to_string(item.UseLevel()));
    if (Engine::UI::Label* level = m_level.Get())
        SetShown(level->sceneObject(), true);
}

// Resets the shared limit and count but not the rows' marks, which ShowCurrentLines and Recaver
// free. With the limit at 0 no row can be locked until ShowCost sets it from the table.
void EquipBaptizeLeft::ClearLocks() {
    GameHelpers& helpers = GameHelpers::instance();
    helpers.CurrentLockMax = 0;
    helpers.CurrentLockNum = 0;
    m_lockCosts.reset();
    SetText(m_lockCost, "");
}

void EquipBaptizeLeft::ShowCurrentLines() {
    const std::vector<std::string> lines = Lines(*m_item, m_item->RandomAttribute());
    for (std::size_t i = 0; i < m_curAttributes.size(); ++i) {
        BaptizeAttribute* row = m_curAttributes[i].Get();
        if (!row)
            continue;
        // A row hidden for a piece with fewer lines is freed too, so no lock outlives its line.
        row->RecaverState();
        if (i < lines.size()) {
            ShowLine(*row, lines[i]);
            row->SetVisiable(true);
        } else {
            row->SetVisiable(false);
        }
    }
}

// Result rows pair with current rows by position: while the second current row is locked, the
// second result row is hidden. Since this reads the marks, it runs after ShowCurrentLines when the
// piece changes.
void EquipBaptizeLeft::ShowResultLines() {
    const std::vector<std::string> lines = Lines(*m_item, m_item->GetRandomBaptizeAttirbute());
    for (std::size_t i = 0; i < m_newAttributes.size(); ++i) {
        BaptizeAttribute* row = m_newAttributes[i].Get();
        if (!row)
            continue;
        if (i >= lines.size()) {
            row->SetVisiable(false);
            continue;
        }
        ShowLine(*row, lines[i]);
        row->SetVisiable(true);
        if (i < m_curAttributes.size())
            if (BaptizeAttribute* current = m_curAttributes[i].Get(); current && current->Lock())
                row->SetVisiable(false);
    }
}

// Sets the lock limit and lock prices as well as the price, so it must come after ClearLocks,
// which would wipe both. Without a table row the price is empty, its icon is hidden and the limit
// stays as it was.
void EquipBaptizeLeft::ShowCost() {
    const XilianDef* row = Row(*m_item);
    SetText(m_cost, row ? std::to_string(CostOf(*row, m_type)) : std::string());
    CostShown(m_moneyIcon, m_cost);
    if (!row)
        return;
    GameHelpers::instance().CurrentLockMax = row->m_fix_num;
    if (!row->m_fix_cost.empty())
        m_lockCosts = LockCostList(row->m_fix_cost.view());
}

// Handles a choice in the list. A null piece empties the page; the piece already on show is left
// alone, so its locks survive a second tap.
void EquipBaptizeLeft::EquipBaptizeItemChang(std::shared_ptr<Item> item) {
    if (!item) {
        Recaver();
        return;
    }
    if (item == m_item)
        return;
    // Assigned before the Show calls, which all read m_item.
    m_item = std::move(item);
    SetShown(m_bind.Get(), m_item->Bind() == 1);
    ClearLocks();
    ShowHead();
    GameHelpers& helpers = GameHelpers::instance();
    SetText(m_career, helpers.GetOccupationString(m_item->UseCareer()));
    SetText(m_strengLevel, m_item->Level() >= 1 ? "+" + m_item->StrongLevel() : "");
    SetSprite(m_strengLevelBg, GameHelpers::GetStrengthBgSprite(*m_item));
    ShowCurrentLines();
    ShowResultLines();
    ShowCost();
    // Sent as the request's index: 2 for a worn piece, 1 for one that is not.
    m_index = ForgeEquipmentList::IsWorn(*m_item) ? 2 : 1;
}

void EquipBaptizeLeft::Recaver() {
    // Cleared before the toggles are set below: their change calls reach UseTypeChange, which then
    // stops before it looks up a price.
    m_item = nullptr;
    m_index = 1;
    for (const auto* sprite : {&m_icon, &m_qua, &m_strengLevelBg})
        SetSprite(*sprite, "");
    for (const auto* label : {&m_name, &m_level, &m_career, &m_strengLevel, &m_lockCost, &m_cost})
        SetText(*label, "");
    SetShown(m_bind.Get(), false);
    // Decides by the label's text, so it has to follow the loop that empties m_cost.
    CostShown(m_moneyIcon, m_cost);
    if (Engine::UI::Label* level = m_level.Get())
        SetShown(level->sceneObject(), false);
    for (auto* column : {&m_curAttributes, &m_newAttributes})
        for (const auto& ref : *column)
            if (BaptizeAttribute* row = ref.Get()) {
                row->RecaverState();
                row->SetVisiable(false);
            }
    ClearLocks();
    // The toggles' own change calls bring the type back to 1.
    if (Engine::UI::Toggle* coin = m_useCoin.Get())
        coin->set_value(true);
    if (Engine::UI::Toggle* gold = m_useGold.Get())
        gold->set_value(false);
    if (Engine::UI::Toggle* bound = m_useBindGold.Get())
        bound->set_value(false);
    // Without a coin toggle no change call brings the type back, so type and icon are set
    // directly.
    if (!m_useCoin.Get()) {
        m_type = 1;
        SetSprite(m_moneyIcon, MoneySprite(m_type));
    }
}

void EquipBaptizeLeft::EquipBaptizeItemLock() {
    // Without a price list the label stays as ClearLocks left it, empty.
    if (!m_lockCosts || m_lockCosts->empty())
        return;
    const std::int32_t locks = GameHelpers::instance().CurrentLockNum;
    if (locks <= 0) {
        SetText(m_lockCost, "");
        return;
    }
    // Entry n - 1 is the whole price of n locks, not a step to add up: with 10, 30, 60 in the
    // list, two locks show 30. A count beyond the list leaves the last text standing.
    if (static_cast<std::size_t>(locks) <= m_lockCosts->size())
        SetText(m_lockCost, std::to_string((*m_lockCosts)[static_cast<std::size_t>(locks - 1)]));
}

void EquipBaptizeLeft::UseTypeChangeCallBack() {
    UseTypeChange(Engine::UI::Toggle::current());
}

void EquipBaptizeLeft::UseTypeChange(Engine::UI::Toggle* toggle) {
    // A toggle that has just gone off is ignored; only one that is on sets the type.
    if (!toggle || !toggle->value())
        return;
    const std::string& name = toggle->sceneObject()->name();
    // The choice goes by the scene object's name, so the layout must keep "UseCoin" and "UseGold";
    // any other name means type 3.
    m_type = name == "UseCoin" ? 1 : name == "UseGold" ? 2 : 3;
    SetSprite(m_moneyIcon, MoneySprite(m_type));
    if (!m_item)
        return;
    const XilianDef* row = Row(*m_item);
    SetText(m_cost, row ? std::to_string(CostOf(*row, m_type)) : std::string());
    CostShown(m_moneyIcon, m_cost);
}

// Numbers rows from 1: with the first and third locked, the result is 1, 3.
std::vector<std::int32_t> EquipBaptizeLeft::LockedLines() const {
    std::vector<std::int32_t> locked;
    for (std::size_t i = 0; i < m_curAttributes.size(); ++i)
        if (BaptizeAttribute* row = m_curAttributes[i].Get(); row && row->Lock())
            locked.push_back(static_cast<std::int32_t>(i + 1));
    return locked;
}

void EquipBaptizeLeft::SendBaptize() {
    // Tested again because the hint's confirm can come after the page was emptied. Piece, type and
    // locks are those at the time of sending, not those when the question opened.
    if (!m_item)
        return;
    ProtoNetWorkMessage::c2gs_equip_xilian msg;
    msg.set_index(m_index);
    msg.set_equip_id(m_item->ID());
    msg.set_type(m_type);
    for (std::int32_t line : LockedLines())
        msg.add_fix_props(line);
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_xilian);
}

// Holds the request back in three cases: type 2 costs more than m_gold, type 1 costs more than
// m_bindCoin, or type 3 is used on an unbound piece. The first two end here; the third sends once
// the player confirms.
void EquipBaptizeLeft::UseCoinBtnCallBack() {
    if (!m_item)
        return;
    std::int32_t cost = 0;
    const Engine::UI::Label* costLabel = m_cost.Get();
    // The price is read back from the label, so its text must stay a bare number; the two balance
    // checks apply only if it parses.
    const bool priced = costLabel && TableHelper::TryParseInt32(costLabel->text(), cost);
    const PlayerData& player = GameHelpers::playerData();
    if (priced && m_type == 2 && cost > player.m_gold) {
        UIHelper::ShowNoGold();
        return;
    }
    if (priced && m_type == 1 && cost > player.m_bindCoin) {
        if (UICommonHint* hint = OpenHint())
            hint->SetHint(
                HintType::Both | HintType::Text, GameHelpers::Language(320370), GameHelpers::Language(70002),
                [] { CloseHint(); }, GameHelpers::Language(901091),
                [] {
                    UIManager::instance().CloseAllUI();
                    CloseHint();
                    // Both indexes are static and are set before OpenUI, so they are in place when
                    // the window opens.
                    UIStrong::m_startIndex = 2;
                    UIStrong::m_rowIndex = 1;
                    UIManager::instance().OpenUI<UIStrong>();
                });
        return;
    }
    if (m_type == 3 && m_item->Bind() != 1) {
        // The hint can outlive the page, so the callback holds a Ref and tests it instead of
        // capturing this.
        Engine::Ref<EquipBaptizeLeft> self(this);
        if (UICommonHint* hint = OpenHint())
            hint->SetHint(
                HintType::Both | HintType::Text, GameHelpers::Language(300101), GameHelpers::Language(70002),
                [] { CloseHint(); }, GameHelpers::Language(70001),
                [self] {
                    CloseHint();
                    if (EquipBaptizeLeft* page = self.Get())
                        page->SendBaptize();
                });
        return;
    }
    SendBaptize();
}

// Asks for the rolled lines to replace the current ones. The item stays unchanged here until the
// reply arrives with isBaptize false.
void EquipBaptizeLeft::SureBtnCallBack() {
    if (!m_item)
        return;
    AudioPlayHelper::PlaySFX(4013);
    ProtoNetWorkMessage::c2gs_equip_replace_prop msg;
    msg.set_index(m_index);
    msg.set_equip_id(m_item->ID());
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_replace_prop);
}

void EquipBaptizeLeft::EquipBaptizeResult(Props lines, bool isBaptize, std::int32_t bind) {
    // The reply names its piece; the page may show another one by now.
    const std::int64_t uid = s_replyEquipId != 0 ? s_replyEquipId : (m_item ? m_item->ID() : 0);
    // An id of 0 means no piece is known, so nothing is looked up and the reply ends in the log.
    const std::shared_ptr<Item> item = uid != 0 ? FindOwned(uid) : nullptr;
    if (!item) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, kNotFound);
        return;
    }
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity> list(lines.begin(), lines.end());
    // A roll stores the lines as the item's rolled set and keeps its current ones. A replacement
    // makes them the current set and empties the rolled set, so the result rows vanish on the
    // redraw.
    if (isBaptize) {
        item->ChangeRandBaptizeAttribute(list);
    } else {
        item->ChangeBaptizeRandAttribute(list);
        item->ChangeRandBaptizeAttribute({});
    }
    // Set before the redraw, which reads Bind() for the mark.
    item->set_Bind(bind);
    // Compared by ID because the object found may not be the one the page holds; m_item then
    // points to the updated object.
    if (m_item && m_item->ID() == item->ID()) {
        m_item = item;
        UpdateBaptizeItem(isBaptize);
        return;
    }
    // UpdateBaptizeItem raises this event itself, so the return above keeps it to one per reply.
    UIEM::instance().OnEvent(UIEventEnum::EquipBaptizeRef);
}

void EquipBaptizeLeft::UpdateBaptizeItem(bool isBaptize) {
    if (!m_item)
        return;
    // A roll leaves current lines and locks in place, so only the result column is redrawn. A
    // replacement redraws from the start, with ClearLocks first: ShowCurrentLines frees the marks
    // but not the count, and ShowCost sets the limit again.
    if (isBaptize) {
        ShowResultLines();
    } else {
        ClearLocks();
        ShowHead();
        ShowCurrentLines();
        ShowResultLines();
        ShowCost();
    }
    SetShown(m_bind.Get(), m_item->Bind() == 1);
    UIEM::instance().OnEvent(UIEventEnum::EquipBaptizeRef);
}

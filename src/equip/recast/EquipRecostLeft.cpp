/*
 * Shows one equipment piece on the recast page, prices its locked holes, and sends the recast and
 * gem removal requests. The piece comes in through EquipRecostItemChange and stays in m_item; a
 * null one clears the page. Choosing a currency toggle loads that currency's price list, and the
 * lock count kept in GameHelpers picks the price from it. The recast button checks gems, balance
 * and material before sending. Nothing is changed locally at that point: RefreshNewAttribute later
 * writes the resulting holes into the item and redraws both columns.
 */
#include "equip/recast/EquipRecostLeft.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "equip/baptize/LockCosts.h"
#include "equip/forge/ForgeEquipmentList.h"
#include "equip/recast/RecostGemHole.h"
#include "growth/talent/UIStrong.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// Nothing in this class calls SureBtnCallBack or LockHoleCallBack directly; they are published
// here under their string names, beside the widget fields.
const Engine::ClassInfo<EquipRecostLeft> EquipRecostLeft::s_class =
    Engine::ClassInfo<EquipRecostLeft>("EquipRecostLeft")
        .Field("m_icon", &EquipRecostLeft::m_icon)
        .Field("m_qua", &EquipRecostLeft::m_qua)
        .Field("m_strengLevelBg", &EquipRecostLeft::m_strengLevelBg)
        .Field("m_materialIcon", &EquipRecostLeft::m_materialIcon)
        .Field("m_name", &EquipRecostLeft::m_name)
        .Field("m_level", &EquipRecostLeft::m_level)
        .Field("m_strengLevel", &EquipRecostLeft::m_strengLevel)
        .Field("m_lockCostLabel", &EquipRecostLeft::m_lockCostLabel)
        .Field("m_materialName", &EquipRecostLeft::m_materialName)
        .Field("m_materialNum", &EquipRecostLeft::m_materialNum)
        .Field("m_bind", &EquipRecostLeft::m_bind)
        .Field("m_bindGoldMark", &EquipRecostLeft::m_bindGoldMark)
        .Field("m_curHoles", &EquipRecostLeft::m_curHoles)
        .Field("m_newHoles", &EquipRecostLeft::m_newHoles)
        .Field("m_useGold", &EquipRecostLeft::m_useGold)
        .Field("m_useBindGold", &EquipRecostLeft::m_useBindGold)
        .Method("SureBtnCallBack", &EquipRecostLeft::SureBtnCallBack)
        .Method("LockHoleCallBack", &EquipRecostLeft::LockHoleCallBack);

namespace {

using ProtoNetWorkMessage::GameCode;

using WidgetSet::SetSprite;
// A null label is skipped, and an unchanged text is not assigned again, so the refresh methods can
// call this freely.
void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get(); l && l->text() != text)
        l->set_text(text);
}
using WidgetSet::SetShown;

// Looks up the recast row by the piece's item id, not by the unique ID() that the messages carry.
// It can return null, so callers test it before reading prices or material.
const RecastDef* Row(const Item& item) {
    return RecastDefManagerInstance::instance().GetDataByID(item.ItemID());
}

using HintWindow::CloseHint;

UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using FloatingText::Message;

// The logged text says that the recast table has no equipment with this id and to ask the
// designers.
void NoRow(const Item& item) {
    DebugHelper::LogError(DebugTypeEnum::RunningLog,
                          Format("recast table 没有id为{0}的装备，详情问策划", item.ItemID()));
}

}  // namespace

// These two handlers are added at creation because EquipRecostRight raises EquipRecostItemChange
// from its own OnStart. Added in OnStart, they could miss that first selection, depending on which
// of the two starts first.
void EquipRecostLeft::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipRecostItemChange, this, &EquipRecostLeft::RefreshEquipInfo);
    ui.AddEvent(UIEventEnum::EquipRecostRefInlay_Op, this, &EquipRecostLeft::Ref);
    m_created = true;
}

void EquipRecostLeft::OnStart() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipRecostItemLock, this, &EquipRecostLeft::EquipRecostItemLock);
    ui.AddEvent(UIEventEnum::EquipRecostOldHoleRef, this, &EquipRecostLeft::RefreshOldAttribute);
    ui.AddEvent(UIEventEnum::EquipRecostResult, this, &EquipRecostLeft::RefreshNewAttribute);
    m_started = true;
    // Each current row gets a click handler that holds a Ref to its row and resolves it at click
    // time; GemDownCallBack accepts the null this may give. The new-hole rows get no handler.
    for (const auto& ref : m_curHoles)
        if (RecostGemHole* row = ref.Get()) {
            Engine::Ref<RecostGemHole> target(row);
            Engine::UI::EventListener::Get(row->sceneObject())->onClick =
                [this, target](Engine::SceneObject*) { GemDownCallBack(target.Get()); };
        }
}

// The two flags record which phases ran, so a page destroyed between creation and start removes
// just the handlers it had added.
void EquipRecostLeft::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    if (m_created) {
        ui.RemoveEvent(UIEventEnum::EquipRecostItemChange, this, &EquipRecostLeft::RefreshEquipInfo);
        ui.RemoveEvent(UIEventEnum::EquipRecostRefInlay_Op, this, &EquipRecostLeft::Ref);
    }
    if (m_started) {
        ui.RemoveEvent(UIEventEnum::EquipRecostItemLock, this, &EquipRecostLeft::EquipRecostItemLock);
        ui.RemoveEvent(UIEventEnum::EquipRecostOldHoleRef, this, &EquipRecostLeft::RefreshOldAttribute);
        ui.RemoveEvent(UIEventEnum::EquipRecostResult, this, &EquipRecostLeft::RefreshNewAttribute);
    }
    m_created = m_started = false;
}

std::size_t EquipRecostLeft::HoleCount() const {
    return m_item ? m_item->GetStone_Item_Info().size() : 0;
}

// Pairs rows with holes by index and hides the surplus: with 3 holes and 5 rows, rows 0 to 2 are
// filled and rows 3 and 4 hidden. Pass free as true for a freshly shown piece to reset the row
// locks, and false after a recast to leave them as the player set them.
void EquipRecostLeft::ShowCurrentHoles(bool free) {
    const Holes empty;
    const Holes& holes = m_item ? m_item->GetStone_Item_Info() : empty;
    for (std::size_t i = 0; i < m_curHoles.size(); ++i) {
        RecostGemHole* row = m_curHoles[i].Get();
        if (!row)
            continue;
        if (i >= holes.size()) {
            row->SetVisiable(false);
            continue;
        }
        row->SetData(holes[i], static_cast<int>(i));
        row->SetVisiable(true);
        if (free)
            row->RecaverLock();
    }
    // The limit is one less than the number of holes: 3 holes give 2, and a piece without holes
    // gives -1.
    GameHelpers::instance().CurRecostLockMax = static_cast<std::int32_t>(holes.size()) - 1;
}

// Needs a non-null m_item; both callers check it first. Everything chosen for the previous view is
// dropped: locks, currency and the new-hole column.
void EquipRecostLeft::ShowItem() {
    GameHelpers& helpers = GameHelpers::instance();
    // Must be zero before LockHole runs at the end, since that call prices the lock count found
    // here. With zero the price label is blank and m_lockCost is 0.
    helpers.CurRecostLockNum = 0;
    const Item& item = *m_item;
    SetSprite(m_icon, item.Icon());
    SetText(m_name, item.Name());
    SetSprite(m_qua, helpers.GetQualityIconName(item.Quality()));
    SetText(m_level, std::to_string(item.UseLevel()));
    if (Engine::UI::Label* level = m_level.Get())
        SetShown(level->sceneObject(), true);
    SetText(m_strengLevel, item.Level() >= 1 ? "+" + item.StrongLevel() : "");
    SetSprite(m_strengLevelBg, GameHelpers::GetStrengthBgSprite(item));
    SetShown(m_bind.Get(), item.Bind() == 1);
    if (Engine::UI::Toggle* bound = m_useBindGold.Get())
        bound->set_value(true);
    if (Engine::UI::Toggle* gold = m_useGold.Get())
        gold->set_value(false);
    SetText(m_lockCostLabel, "");
    // Both requests send this value, so it has to be renewed whenever the shown piece changes.
    m_pos = ForgeEquipmentList::IsWorn(item) ? 2 : 1;
    for (const auto& ref : m_newHoles)
        if (RecostGemHole* row = ref.Get())
            row->SetVisiable(false);
    ShowCurrentHoles(true);
    RefreshItemInfo();
    // Called directly with the bound gold toggle, so that currency, price list and lock price are
    // set up here without relying on a toggle change being delivered.
    LockHole(m_useBindGold.Get());
}

void EquipRecostLeft::RefreshEquipInfo(std::shared_ptr<Item> item) {
    if (!item) {
        Recaver();
        return;
    }
    m_item = std::move(item);
    ShowItem();
}

// Shows the same piece again from its current data. As this goes through ShowItem, it also resets
// the locks and returns the currency to bound gold.
void EquipRecostLeft::Ref() {
    if (m_item)
        ShowItem();
}

// Clears what is displayed and the shared lock counters. The price and material fields keep their
// last values, but SureBtnCallBack and LockHole return at once while m_item is null.
void EquipRecostLeft::Recaver() {
    m_item = nullptr;
    m_pos = 1;
    for (const auto* sprite : {&m_icon, &m_qua, &m_strengLevelBg, &m_materialIcon})
        SetSprite(*sprite, "");
    for (const auto* label :
         {&m_name, &m_level, &m_strengLevel, &m_materialName, &m_materialNum, &m_lockCostLabel})
        SetText(*label, "");
    SetShown(m_bind.Get(), false);
    if (Engine::UI::Label* level = m_level.Get())
        SetShown(level->sceneObject(), false);
    for (auto* column : {&m_curHoles, &m_newHoles})
        for (const auto& ref : *column)
            if (RecostGemHole* row = ref.Get())
                row->SetVisiable(false);
    GameHelpers& helpers = GameHelpers::instance();
    helpers.CurRecostLockNum = 0;
    helpers.CurRecostLockMax = 0;
    if (Engine::UI::Toggle* bound = m_useBindGold.Get())
        bound->set_value(true);
    if (Engine::UI::Toggle* gold = m_useGold.Get())
        gold->set_value(false);
}

void EquipRecostLeft::RefreshItemInfo() {
    if (!m_item)
        return;
    const RecastDef* row = Row(*m_item);
    if (!row) {
        NoRow(*m_item);
        return;
    }
    const std::string_view material = row->m_item.view();
    // The material is written as "id,count": "1001,5" gives id 1001 and count 5. The second find
    // rejects a text with more than one comma; for that, or for one without a comma, both fields
    // stay as they were.
    if (const auto comma = material.find(',');
        comma != std::string_view::npos && material.find(',', comma + 1) == std::string_view::npos) {
        std::int32_t id = 0, count = 0;
        TableHelper::TryParseInt32(material.substr(0, comma), id);
        TableHelper::TryParseInt32(material.substr(comma + 1), count);
        m_materialId = id;
        m_materialCount = count;
    }
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(m_materialId);
    SetSprite(m_materialIcon, def ? def->m_bagicon.str() : std::string());
    SetText(m_materialName, def ? def->m_name.str() : std::string());
    const std::int32_t owned = UIHelper::GetItemNumber(m_materialId);
    // The needed amount comes first and the owned amount second. Needing 5 and owning 3 shows 5/3
    // in red; owning 8 shows 5/8 in green. Owning exactly enough counts as green.
    SetText(m_materialNum, Format(owned < m_materialCount ? "[ff0000]{0}/{1}[-]" : "[09E127]{0}/{1}[-]",
                                  m_materialCount, owned));
}

void EquipRecostLeft::LockHoleCallBack() {
    LockHole(Engine::UI::Toggle::current());
}

// A toggle that has just gone off is ignored, so only the one switched on decides the currency.
void EquipRecostLeft::LockHole(Engine::UI::Toggle* toggle) {
    if (!m_item || !toggle || !toggle->value())
        return;
    const RecastDef* row = Row(*m_item);
    // The currency is recognised by the scene object's name. A toggle with another name than
    // "UseGold" counts as bound gold, so renaming that object changes what the player pays with.
    const bool gold = toggle->sceneObject()->name() == "UseGold";
    MoneyType = gold ? 2 : 4;
    m_isBindGold = !gold;
    SetShown(m_bindGoldMark.Get(), !gold);
    if (!row) {
        if (gold)
            SetText(m_lockCostLabel, "");
        return;
    }
    CostList(gold ? row->m_cost.view() : row->m_cost2.view());
    // The list has just been replaced, so the locks already set must be priced again in the new
    // currency.
    EquipRecostItemLock();
}

void EquipRecostLeft::CostList(std::string_view cost) {
    m_costList = LockCostList(cost);
}

// Entry n-1 of the list is the full price for n locks, not an amount to add up. With prices 10,
// 20, 30 and two locks, index 1 gives 20.
void EquipRecostLeft::EquipRecostItemLock() {
    const std::int32_t locks = GameHelpers::instance().CurRecostLockNum;
    if (locks <= 0) {
        SetText(m_lockCostLabel, "");
        m_lockCost = 0;
        return;
    }
    // Keeps the index below inside the list, which may also be empty.
    if (static_cast<std::size_t>(locks) > m_costList.size())
        return;
    m_lockCost = m_costList[static_cast<std::size_t>(locks - 1)];
    SetText(m_lockCostLabel, std::to_string(m_lockCost));
}

// The rows are drawn from the holes passed in, while the lock limit is taken from m_item. With
// reset, an open hint is closed and the locks start over from none.
void EquipRecostLeft::RefreshOldAttribute(Holes holes, bool reset) {
    for (std::size_t i = 0; i < m_curHoles.size(); ++i) {
        RecostGemHole* row = m_curHoles[i].Get();
        if (!row)
            continue;
        if (i >= holes.size()) {
            row->SetVisiable(false);
            continue;
        }
        row->SetVisiable(true);
        row->SetData(holes[i], static_cast<int>(i));
        if (reset)
            row->RecaverLock();
    }
    GameHelpers& helpers = GameHelpers::instance();
    helpers.CurRecostLockMax = static_cast<std::int32_t>(HoleCount()) - 1;
    if (reset) {
        CloseHint();
        helpers.CurRecostLockNum = 0;
    }
}

void EquipRecostLeft::RefreshNewAttribute(Props props, std::int64_t uid, std::int32_t) {
    // The reply names its piece: one the page no longer shows still takes its new holes.
    std::shared_ptr<Item> item = m_item && m_item->ID() == uid ? m_item : nullptr;
    // For a piece not on display just the model is updated, and no widget is touched. Worn
    // equipment is searched before the bag; if neither holds the uid, the reply is dropped.
    if (!item) {
        const PlayerData& player = GameHelpers::playerData();
        item = player.m_equips.GetEquipMentItemByID(uid);
        if (!item)
            item = player.m_items.GetPackageItemByID(uid);
        if (item)
            for (const auto& prop : props)
                item->RecastItemStone(prop.id(), prop.value());
        return;
    }
    // The props must be written before any drawing, because both columns read their holes from the
    // item.
    for (const auto& prop : props)
        item->RecastItemStone(prop.id(), prop.value());
    ShowCurrentHoles(false);
    const Holes& holes = item->GetStone_Item_Info();
    for (std::size_t i = 0; i < m_newHoles.size(); ++i) {
        RecostGemHole* row = m_newHoles[i].Get();
        if (!row)
            continue;
        if (i >= holes.size()) {
            row->SetVisiable(false);
            continue;
        }
        row->SetVisiable(true);
        row->SetData(holes[i], static_cast<int>(i));
        // Rows at the same index belong to the same hole, so the new row takes its lock colouring
        // from the current one.
        const RecostGemHole* current = i < m_curHoles.size() ? m_curHoles[i].Get() : nullptr;
        row->LockColor(current && current->Lock(), true);
    }
    // Reads the owned material count again, so the label and its colour follow the bag.
    RefreshItemInfo();
}

// Stops at the hole count as well as the row count, so a hidden row's lock state is never sent.
std::vector<std::int32_t> EquipRecostLeft::Locks() const {
    std::vector<std::int32_t> locks;
    const std::size_t holes = HoleCount();
    for (std::size_t i = 0; i < holes && i < m_curHoles.size(); ++i)
        if (const RecostGemHole* row = m_curHoles[i].Get(); row && row->Lock())
            locks.push_back(row->HeloId());
    return locks;
}

void EquipRecostLeft::SureBtnCallBack() {
    if (!m_item)
        return;
    // Without its row the piece has no price of its own: nothing is asked.
    if (!Row(*m_item)) {
        NoRow(*m_item);
        return;
    }
    AudioPlayHelper::PlaySFX(4013);
    const std::size_t holes = HoleCount();
    // A gem in an unlocked hole stops the recast with a message. A locked hole may keep its gem.
    for (std::size_t i = 0; i < holes && i < m_curHoles.size(); ++i)
        if (const RecostGemHole* row = m_curHoles[i].Get(); row && row->StoneId() != 0 && !row->Lock()) {
            Message(GameHelpers::Language(70402));
            return;
        }
    const PlayerData& player = GameHelpers::playerData();
    // Just the chosen currency is compared: a price of 20 against 15 bound gold is refused even if
    // the player has plenty of gold. Without locks m_lockCost is 0.
    if (m_isBindGold ? m_lockCost > player.m_bindGold : m_lockCost > player.m_gold) {
        Message(GameHelpers::Language(m_isBindGold ? 70400 : 70399));
        return;
    }
    if (UIHelper::GetItemNumber(m_materialId) < m_materialCount) {
        if (UICommonHint* hint = OpenHint())
            hint->SetHint(
                HintType::Both | HintType::Text, GameHelpers::Language(320400), GameHelpers::Language(70002),
                [] { CloseHint(); }, GameHelpers::Language(901091),
                [] {
                    UIManager::instance().CloseAllUI();
                    CloseHint();
                    // The indices are static members of UIStrong, so they are set before OpenUI
                    // for the panel to find them when it opens.
                    UIStrong::m_startIndex = 2;
                    UIStrong::m_rowIndex = 5;
                    UIManager::instance().OpenUI<UIStrong>();
                });
        return;
    }
    ProtoNetWorkMessage::c2gs_equip_recast msg;
    msg.set_equip_id(m_item->ID());
    for (std::int32_t lock : Locks())
        msg.add_locks(lock);
    msg.set_cost_type(MoneyType);
    msg.set_pos(m_pos);
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_recast);
}

void EquipRecostLeft::GemDownCallBack(RecostGemHole* row) {
    if (!row || !row->HasGem() || !m_item)
        return;
    const StoneDef* stone = StoneDefManagerInstance::instance().GetDataByID(row->StoneId());
    const ItemDef* gem = ItemDefManagerInstance::instance().GetDataByID(row->StoneId());
    // A missing stone row shows a cost of 0, and a missing item row an empty name; the prompt
    // still opens.
    const std::string text = Format(GameHelpers::Language(404011), stone ? stone->m_unload_coin : 0,
                                    gem ? gem->m_name.str() : std::string());
    // The confirm handler runs later, when the page may be gone or cleared. It therefore holds a
    // Ref to the page and tests both it and m_item, and takes copies of the two ids instead of the
    // row.
    Engine::Ref<EquipRecostLeft> self(this);
    const std::int32_t holeId = row->HeloId();
    const std::int32_t stoneId = row->StoneId();
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(
            HintType::Both | HintType::Text, text, GameHelpers::Language(70002), [] { CloseHint(); },
            GameHelpers::Language(70001),
            [self, holeId, stoneId] {
                EquipRecostLeft* page = self.Get();
                if (page && page->m_item) {
                    ProtoNetWorkMessage::c2gs_stone_inlay msg;
                    msg.set_op_type(2);
                    msg.set_pos(page->m_pos);
                    msg.set_equip_id(page->m_item->ID());
                    msg.set_hole_id(holeId);
                    msg.set_stone_data_id(stoneId);
                    msg.set_bind(page->m_item->Bind());
                    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_stone_inlay);
                }
                CloseHint();
            });
}

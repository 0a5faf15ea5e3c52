/*
 * Shows the suit pieces a viewed player wears, working from a copied network record. SetPlayer
 * stores the record, indexes the worn ids by suit type and goes through FreshData to InitData,
 * which redraws one type: slots and title first, then the attribute strings, the combo row, the
 * filtered sums and the rows. A record that arrives before OnCreate sets m_canInit is only kept,
 * and OnCreate then draws it. Slot clicks read the m_curItemInfo left by the last InitData.
 */
#include "growth/basuit/PlayerBaEquipInfo.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/basuit/BaAttrRows.h"
#include "growth/fashion/FashionAttrRows.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<PlayerBaEquipInfo> PlayerBaEquipInfo::s_class =
    Engine::ClassInfo<PlayerBaEquipInfo>("PlayerBaEquipInfo")
        .Field("m_Goods", &PlayerBaEquipInfo::m_Goods)
        .Field("m_baTitle", &PlayerBaEquipInfo::m_baTitle)
        .Field("m_attrTable", &PlayerBaEquipInfo::m_attrTable)
        .Field("m_allAttrList", &PlayerBaEquipInfo::m_allAttrList)
        .Field("m_curLevel", &PlayerBaEquipInfo::m_curLevel)
        .Field("m_curCommboAttrList", &PlayerBaEquipInfo::m_curCommboAttrList)
        .Field("noCombo", &PlayerBaEquipInfo::noCombo);

namespace {

// The suit title's words: 霸装, and which of the two suits.
constexpr int kBaSuitWord = 1010529, kFirstSuit = 400007105, kSecondSuit = 400007106;

void SetSprite(Engine::Transform* slot, const char* child, const std::string& name) {
    Engine::Transform* t = slot ? slot->Find(child) : nullptr;
    if (auto* s = t ? t->sceneObject()->GetComponent<Engine::UI::Sprite>() : nullptr)
        s->set_spriteName(name);
}

// Walk supplies the row index for each entry. Indexes past the end of the list and empty
// references are skipped, so a layout with too few rows drops the surplus.
void Fill(const std::vector<Engine::Ref<BaAttrItem>>& rows,
          const OrderedMap<std::int32_t, std::int32_t>& values) {
    BaAttrRows::Walk(
        values, [&](std::size_t i, const std::string& name, int bottom, int top, const std::string& sign) {
            if (BaAttrItem* r = i < rows.size() ? rows[i].Get() : nullptr)
                r->InitAttr(name, bottom, top, sign);
        });
}

}  // namespace

void PlayerBaEquipInfo::OnCreate() {
    m_canInit = true;
    InitData(1);
}

void PlayerBaEquipInfo::OnStart() {
    Engine::Ref<PlayerBaEquipInfo> self(this);
    for (const auto& slot : m_Goods)
        if (Engine::Transform* t = slot.Get())
            Engine::UI::EventListener::Get(t->sceneObject())->onClick = [self](Engine::SceneObject* s) {
                if (PlayerBaEquipInfo* tab = self.Get())
                    tab->EquipCallBack(s);
            };
}

void PlayerBaEquipInfo::SetPlayer(const ProtoNetWorkMessage::gs2c_rank_look& record) {
    // The record is copied, so the caller's message need not outlive the call. The index is
    // cleared because ids are appended to it; otherwise the previous player's pieces would stay in
    // the sums.
    g_playerInfo = std::make_unique<ProtoNetWorkMessage::gs2c_rank_look>(record);
    m_curBaEquipDic.clear();
    for (const auto& suit : record.ba_equips())
        for (const auto& item : suit.items())
            m_curBaEquipDic[suit.type()].push_back(item.item_id());
    FreshData();
}

void PlayerBaEquipInfo::FreshData() {
    // A type of -1 means nothing has been drawn yet and falls back to 1; otherwise the type on
    // show is kept for the new record.
    if (m_canInit)
        InitData(m_curBaType == -1 ? 1 : m_curBaType);
}

// Looks the piece up by its index field, the 1-based slot number, not by its place in the vector.
// The result points into m_curItemInfo, so it must not be kept across InitData, which refills that
// vector. Null means an empty slot.
const ProtoNetWorkMessage::item_info* PlayerBaEquipInfo::GetItemInfo(std::int32_t part) const {
    for (const auto& item : m_curItemInfo)
        if (item.index() == part)
            return &item;
    return nullptr;
}

void PlayerBaEquipInfo::InitData(std::int32_t type) {
    m_curBaType = type;
    m_curItemInfo.clear();
    if (g_playerInfo)
        for (const auto& suit : g_playerInfo->ba_equips())
            if (suit.type() == type) {
                m_curItemInfo.assign(suit.items().begin(), suit.items().end());
                break;
            }
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(m_Goods.size()); ++i) {
        Engine::Transform* slot = m_Goods[static_cast<std::size_t>(i - 1)].Get();
        if (Engine::Transform* add = slot ? slot->Find("Add") : nullptr)
            add->sceneObject()->set_active(false);
        const ProtoNetWorkMessage::item_info* worn = GetItemInfo(i);
        const ItemDef* def = worn ? ItemDefManagerInstance::instance().GetDataByID(worn->item_id()) : nullptr;
        // An empty slot names the part it takes; a worn piece's icon says what it is.
        if (Engine::Transform* part = slot ? slot->Find("Part") : nullptr)
            part->sceneObject()->set_active(!def);
        SetSprite(slot, "good", def ? std::string(def->m_bagicon.view()) : std::string());
        SetSprite(slot, "que",
                  def ? GameHelpers::instance().GetQualityIconName(def->m_quality) : std::string());
    }
    if (Engine::UI::Sprite* title = m_baTitle.Get()) {
        title->set_spriteName("taozhuang_" + std::to_string(type));
        // The title's plate names the suit in words as well.
        if (Engine::Transform* word = title->transform()->Find("Label"))
            if (auto* label = word->sceneObject()->GetComponent<Engine::UI::Label>())
                label->set_text(GameHelpers::Language(kBaSuitWord) + " " +
                                GameHelpers::Language(type == 2 ? kSecondSuit : kFirstSuit));
    }
    m_allAttrDic.Clear();
    m_curGMAttrDic.Clear();
    const auto found = m_curBaEquipDic.find(type);
    m_curEquipBaId = found != m_curBaEquipDic.end() ? found->second : std::vector<std::int32_t>{};
    m_allAttrStr.clear();
    m_levelSum = 0;
    // Each piece with a table row adds to both the level sum and the joined string: levels 2 and 3
    // give m_levelSum 5. An id without a row adds to neither.
    for (std::int32_t id : m_curEquipBaId) {
        const BaEquipmentDef* row = BaEquipmentDefManagerInstance::instance().GetDataByID(id);
        if (!row)
            continue;
        m_levelSum += row->m_level;
        for (std::string_view part : {row->m_addition.view(), row->m_godAddition.view()})
            if (!part.empty()) {
                if (!m_allAttrStr.empty())
                    m_allAttrStr += ";";
                m_allAttrStr += part;
            }
    }
    const auto& combos = BaEquipmentComboDefManagerInstance::instance();
    // Combo ids are the type times 1000 plus the level sum, so type 1 with sum 5 looks up 1005.
    // Without such a row the pointer is null and no bonus is shown.
    m_curBaComBo = combos.GetDataByID(type * 1000 + m_levelSum);
    // Rows that share an m_nextId are treated as one step, and the loop settles on the lowest id
    // among them whatever the table order. If 1003, 1004 and 1005 all have next 1006, a hit on
    // 1005 ends at 1003, whose level and addition are then used. A row with m_nextId 0 stays as
    // found.
    if (m_curBaComBo && m_curBaComBo->m_nextId != 0) {
        const std::int32_t next = m_curBaComBo->m_nextId;
        for (const auto& [key, row] : combos.data())
            if (row.m_nextId == next && row.m_iD < m_curBaComBo->m_iD)
                m_curBaComBo = &row;
    }
    m_curGmAttrStr = m_curBaComBo ? std::string(m_curBaComBo->m_addition.view()) : std::string();
    // Zero entries go in before Sum so that the default attributes are present even when no worn
    // piece grants them.
    for (std::int32_t id : m_defaultAttrId)
        m_allAttrDic.Set(id, 0);
    FashionAttrRows::Sum(m_allAttrDic, m_allAttrStr);
    const bool combo = !m_curGmAttrStr.empty();
    if (Engine::UI::Label* l = m_curLevel.Get())
        l->sceneObject()->set_active(combo);
    // Fill touches only the rows it has values for, so a smaller bonus would leave rows of the
    // previous one behind without this reset.
    for (const auto& r : m_curCommboAttrList)
        if (BaAttrItem* row = r.Get())
            row->Reset();
    if (Engine::SceneObject* none = noCombo.Get())
        none->set_active(!combo);
    if (combo)
        FashionAttrRows::Sum(m_curGMAttrDic, m_curGmAttrStr);
    // The excluded ids must leave both maps before the totals are built, or they would still reach
    // the rows. Without a record, career 0 is passed.
    m_NoContainsIds = FashionAttrRows::NoContainsIds(g_playerInfo ? g_playerInfo->career() : 0);
    for (std::int32_t id : m_NoContainsIds) {
        m_allAttrDic.Remove(id);
        m_curGMAttrDic.Remove(id);
    }
    for (const auto& r : m_allAttrList)
        if (BaAttrItem* row = r.Get())
            row->Reset();
    // A total is the pieces' value plus the bonus: 100 and 20 show as 120. The loop follows
    // m_allAttrDic, so an id found only in the bonus appears in the bonus list alone.
    OrderedMap<std::int32_t, std::int32_t> totals;
    for (const auto& [id, value] : m_allAttrDic) {
        const std::int32_t* bonus = m_curGMAttrDic.Find(id);
        totals.Set(id, value + (bonus ? *bonus : 0));
    }
    Fill(m_allAttrList, totals);
    if (combo && m_curBaComBo) {
        Fill(m_curCommboAttrList, m_curGMAttrDic);
        if (Engine::UI::Label* l = m_curLevel.Get())
            l->set_text(Format(GameHelpers::Language(1011318), m_curBaComBo->m_level, m_levelSum,
                               m_curBaComBo->m_level));
    }
    if (Engine::UI::Table* table = m_attrTable.Get())
        table->set_repositionNow(true);
}

// Finds the slot by object name, so slot names must differ; the first match decides, and its
// position plus one is the part number. An empty slot opens nothing.
void PlayerBaEquipInfo::EquipCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    for (std::size_t i = 0; i < m_Goods.size(); ++i) {
        Engine::Transform* slot = m_Goods[i].Get();
        if (!slot || slot->sceneObject()->name() != sender->name())
            continue;
        const ProtoNetWorkMessage::item_info* worn = GetItemInfo(static_cast<std::int32_t>(i) + 1);
        if (!worn)
            return;
        _item = std::make_shared<Item>(worn->item_id());
        if (UIGoodsTips* tips =
                UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, _item, false);
        return;
    }
}

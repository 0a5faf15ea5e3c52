/*
 * Draws the castle suit page and turns its clicks into requests to NewShaBaKeManager. A redraw has
 * two halves: InitAllPart does the slots and wear switches, then InitInfoByPart does the chosen
 * part's values, cost and button. InitInfoByPart also stores the chosen suit id and its two table
 * rows, which NextCost, InitAttrByType and OnClickLevelUp read, so it must run before them. A suit
 * id is the part times 1000 plus the level, 3004 being part 3 at level 4, and 0 stands for a part
 * not made yet. Raising newShaBakeSuitFresh repeats both halves.
 */
#include "growth/castlesuit/NewShaBakeSuit.h"

#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/basuit/BaAttrRows.h"
#include "growth/castlesuit/NewShaBakeAttr.h"
#include "growth/castlesuit/NewShaBakeCombo.h"
#include "growth/fashion/FashionAttrRows.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/store/ItemManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "pvp/NewShaBaKeManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/player/PlayerData.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerModel.h"

const Engine::ClassInfo<NewShaBakeSuit> NewShaBakeSuit::s_class =
    Engine::ClassInfo<NewShaBakeSuit>("NewShaBakeSuit")
        .Field("m_ModelTran", &NewShaBakeSuit::m_ModelTran)
        .Field("m_Goods", &NewShaBakeSuit::m_Goods)
        .Field("m_sv", &NewShaBakeSuit::m_sv)
        .Field("m_table", &NewShaBakeSuit::m_table)
        .Field("m_curAttrList", &NewShaBakeSuit::m_curAttrList)
        .Field("m_nextAttrList", &NewShaBakeSuit::m_nextAttrList)
        .Field("m_attrMax", &NewShaBakeSuit::m_attrMax)
        .Field("m_levelMax", &NewShaBakeSuit::m_levelMax)
        .Field("m_nextlblObj", &NewShaBakeSuit::m_nextlblObj)
        .Field("m_costItem", &NewShaBakeSuit::m_costItem)
        .Field("m_costLbl", &NewShaBakeSuit::m_costLbl)
        .Field("m_costName", &NewShaBakeSuit::m_costName)
        .Field("m_jihuolbl", &NewShaBakeSuit::m_jihuolbl)
        .Field("m_activeLbl", &NewShaBakeSuit::m_activeLbl)
        .Field("m_EquipItemSelectedEffect", &NewShaBakeSuit::m_EquipItemSelectedEffect)
        .Field("m_commboPanel", &NewShaBakeSuit::m_commboPanel)
        .Field("m_toggleGrid", &NewShaBakeSuit::m_toggleGrid)
        .Field("m_weaponObj", &NewShaBakeSuit::m_weaponObj)
        .Field("m_weaponCheck", &NewShaBakeSuit::m_weaponCheck)
        .Field("m_clothObj", &NewShaBakeSuit::m_clothObj)
        .Field("m_clothCheck", &NewShaBakeSuit::m_clothCheck)
        .Field("m_effect", &NewShaBakeSuit::m_effect)
        .Field("m_red", &NewShaBakeSuit::m_red)
        .Field("m_des", &NewShaBakeSuit::m_des)
        .Method("OnClickLevelUp", &NewShaBakeSuit::OnClickLevelUp)
        .Method("OnClickCommboBtn", &NewShaBakeSuit::OnClickCommboBtn)
        .Method("ModelChange", &NewShaBakeSuit::ModelChange);

namespace {

using ObjRef = Engine::Ref<Engine::SceneObject>;

// "未激活".
constexpr std::int32_t kSuitPartNotMade = 1093306;
constexpr std::int32_t kSuitCurrentValues = 1093301;
constexpr std::int32_t kSuitValuesOnMaking = 1094202;

void SetActive(const ObjRef& o, bool on) {
    if (Engine::SceneObject* s = o.Get())
        s->set_active(on);
}

using WidgetSet::SetText;

// A null object or a path that is not found gives null, so callers can pass on a slot without
// checking it first.
Engine::SceneObject* Child(Engine::SceneObject* o, const char* path) {
    Engine::Transform* t = o ? o->transform()->Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

const SbkEquipmentDef* Row(std::int32_t id) {
    return SbkEquipmentDefManagerInstance::instance().GetDataByID(id);
}

// "id,count,bind" as id and count; 0 and 0 when it does not read.
std::pair<std::int32_t, std::int32_t> Cost(const SbkEquipmentDef* row) {
    if (!row)
        return {0, 0};
    // Two fields are enough: "5001,3,1" gives 5001 and 3, while "5001" alone gives 0 and 0. The
    // third field is read apart from this, in InitInfoByPart.
    const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(row->m_consume.view(), ',');
    return parts.size() >= 2 ? std::pair{parts[0], parts[1]} : std::pair{0, 0};
}

}  // namespace

void NewShaBakeSuit::OnCreate() {
    // The handler captures this directly, so OnDestroy has to remove it under the same event and
    // owner.
    UIEM::instance().AddEvent<>(UIEventEnum::newShaBakeSuitFresh, this, nullptr, [this] { FreshPartInfo(); });
    // The click handlers sit on other objects, so they hold a reference they can test and do
    // nothing once it no longer resolves to the page.
    Engine::Ref<NewShaBakeSuit> self(this);
    for (const auto& slot : m_Goods)
        if (Engine::SceneObject* s = slot.Get())
            Engine::UI::EventListener::Get(s)->onClick = [self](Engine::SceneObject* o) {
                if (NewShaBakeSuit* page = self.Get())
                    page->OnClickPart(o);
            };
    for (const ObjRef* toggle : {&m_weaponObj, &m_clothObj})
        if (Engine::SceneObject* s = toggle->Get())
            Engine::UI::EventListener::Get(s)->onClick = [self](Engine::SceneObject* o) {
                if (NewShaBakeSuit* page = self.Get())
                    page->OnClickToggle(o);
            };
    // This draws part 1 without choosing it: InitInfoByPart does not touch m_curSelectPart, which
    // Show or a click on a slot sets.
    InitInfoByPart(1);
    SetText(m_des, GameHelpers::Language(8308158));
    InitFixedModel();
}

void NewShaBakeSuit::OnDestroy() {
    UIEM::instance().RemoveEvent<>(UIEventEnum::newShaBakeSuitFresh, this, nullptr);
    // The model is destroyed by hand because InitFixedModel leaves it without a parent when
    // m_ModelTran is empty, and then it would not go with the page.
    if (PlayerModel* model = m_player.Get())
        Engine::Destroy(model->sceneObject());
    m_character.Clear();
}

void NewShaBakeSuit::Show() {
    sceneObject()->set_active(true);
    // -1 means that nothing has been chosen yet. Later calls keep the part chosen last.
    if (m_curSelectPart == -1)
        m_curSelectPart = 1;
    InitAllPart();
    InitInfoByPart(m_curSelectPart);
    if (Engine::UI::ScrollView* sv = m_sv.Get())
        sv->ResetPosition();
}

void NewShaBakeSuit::SetHide() {
    sceneObject()->set_active(false);
}

void NewShaBakeSuit::FreshPartInfo() {
    // The order counts because both calls set m_effect: the second replaces the manager's overall
    // answer with the check on the chosen part's cost.
    InitAllPart();
    InitInfoByPart(m_curSelectPart);
}

void NewShaBakeSuit::InitAllPart() {
    // The wear switches are hidden first and come back in the loop just for a made weapon (part 1)
    // or made clothes (part 2).
    SetActive(m_weaponObj, false);
    SetActive(m_weaponCheck, false);
    SetActive(m_clothObj, false);
    SetActive(m_clothCheck, false);
    const NewShaBaKeManager& castle = NewShaBaKeManager::instance();
    const PlayerData& player = GameHelpers::playerData();
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    // Part p lives in m_Goods[p - 1], so the slots must be listed in part order. A shorter list
    // ends the loop early.
    for (std::int32_t p = 1; p <= kParts && p <= static_cast<std::int32_t>(m_Goods.size()); ++p) {
        Engine::SceneObject* slot = m_Goods[static_cast<std::size_t>(p - 1)].Get();
        Engine::SceneObject* good = Child(slot, "good");
        auto* icon = good ? good->GetComponent<UISpriteEx>() : nullptr;
        Engine::SceneObject* levelBg = Child(slot, "levelbg");
        std::int32_t id = castle.GetSuitPartId(p);
        if (id != 0) {
            if (icon)
                icon->SetNormal();
            if (levelBg)
                levelBg->set_active(true);
            if (p == 2) {
                SetActive(m_clothObj, true);
                // The check marks are set from the player data, which overrides whatever
                // OnClickToggle had shown in the meantime.
                SetActive(m_clothCheck, player.m_sbk_ClothIsEquip != 0);
            } else if (p == 1) {
                SetActive(m_weaponObj, true);
                SetActive(m_weaponCheck, player.m_sbk_WeaponIsEquip != 0);
            }
        } else {
            // A part not made yet borrows the row of its first level for the icon, shown grey:
            // part 3 uses 3001.
            id = p * 1000 + 1;
            if (icon)
                icon->SetGray();
            if (levelBg)
                levelBg->set_active(false);
        }
        const SbkEquipmentDef* row = Row(id);
        // Without a row the slot keeps the sprite and level text it had.
        if (!row)
            continue;
        if (auto* level = Child(slot, "levelbg/levelNum"))
            if (auto* l = level->GetComponent<Engine::UI::Label>())
                l->set_text("+" + std::to_string(row->m_level));
        if (career == 1)
            m_iconStr = std::string(row->m_zsIcon.view());
        else if (career == 2)
            m_iconStr = std::string(row->m_fsIcon.view());
        else if (career == 3)
            m_iconStr = std::string(row->m_dsIcon.view());
        std::string sprite = m_iconStr;
        // An icon text with ';' holds one sprite per sex, picked by index: "a;b" with sex 1 gives
        // "b". An index outside the list gives an empty sprite name.
        if (sprite.find(';') != std::string::npos) {
            const std::vector<std::string> looks = TableHelper::NormalDecode(sprite);
            const std::int32_t sex = GameHelpers::Sex();
            sprite = sex >= 0 && static_cast<std::size_t>(sex) < looks.size()
                         ? looks[static_cast<std::size_t>(sex)]
                         : std::string();
        }
        if (icon)
            icon->set_spriteName(sprite);
    }
    if (Engine::UI::Grid* grid = m_toggleGrid.Get())
        grid->set_repositionNow(true);
    // m_red copies the state of m_effect here, before InitInfoByPart can change that for the
    // chosen part. It reads activeInHierarchy, so the page has to be shown already, which Show
    // sees to by activating it first.
    SetActive(m_effect, castle.CheckIsCanLevelUp());
    Engine::SceneObject* effect = m_effect.Get();
    SetActive(m_red, effect && effect->activeInHierarchy());
}

// A made part pays the cost written on its next level's row. A part not made yet pays the one on
// its first level's row, which is then m_cur_partDef.
std::pair<std::int32_t, std::int32_t> NewShaBakeSuit::NextCost() const {
    return Cost(m_curSelectSuitId != 0 ? m_next_partDef : m_cur_partDef);
}

// Redraws everything that belongs to one part. For a made part, say id 3004, the current row is
// 3004 and the next is the one its m_nextId names. For part 3 not made yet, the current row is
// 3001, which is what making it gives, and the next is the row after that.
void NewShaBakeSuit::InitInfoByPart(std::int32_t part) {
    m_curSelectSuitId = NewShaBaKeManager::instance().GetSuitPartId(part);
    // These lines undo the top-level look that a part drawn earlier may have left: the two maximum
    // marks off, the next-values heading and the button back on.
    SetActive(m_attrMax, false);
    SetActive(m_levelMax, false);
    SetActive(m_nextlblObj, true);
    for (const auto& r : m_nextAttrList)
        if (NewShaBakeAttr* row = r.Get())
            row->sceneObject()->set_active(true);
    // The button is reached as the parent of its own label, so the label must stay a direct child
    // of it in the layout.
    Engine::SceneObject* button =
        m_activeLbl.Get() ? m_activeLbl.Get()->transform()->parent()->sceneObject() : nullptr;
    if (button)
        button->set_active(true);
    bool nextRows = true;
    // The first values are the part's own once made, before that what making it gives.
    if (Engine::UI::Table* table = m_table.Get())
        if (Engine::Transform* title = table->transform()->Find("CurTitle"))
            if (auto* label = title->sceneObject()->GetComponent<Engine::UI::Label>())
                label->set_text(
                    GameHelpers::Language(m_curSelectSuitId != 0 ? kSuitCurrentValues : kSuitValuesOnMaking));
    if (m_curSelectSuitId != 0) {
        SetText(m_jihuolbl, Format("[63e74d]{0}[-]", GameHelpers::Language(1013276)));
        m_cur_partDef = Row(m_curSelectSuitId);
        const SbkEquipmentDef* next = m_cur_partDef ? Row(m_cur_partDef->m_nextId) : nullptr;
        // A part counts as being at its top level when m_nextId is 0, when that id names no row,
        // or when its own row is not found.
        if (m_cur_partDef && m_cur_partDef->m_nextId != 0 && next) {
            SetText(m_activeLbl, GameHelpers::Language(50016));
            m_next_partDef = next;
        } else {
            SetActive(m_attrMax, true);
            SetActive(m_levelMax, true);
            SetActive(m_nextlblObj, false);
            nextRows = false;
            // Equal pointers mark the top level: the next attribute text below stays empty for
            // them, while the cost lines still have a row to read.
            m_next_partDef = m_cur_partDef;
            if (button)
                button->set_active(false);
        }
    } else {
        m_cur_partDef = Row(part * 1000 + 1);
        m_next_partDef = m_cur_partDef ? Row(m_cur_partDef->m_nextId) : nullptr;
        SetText(m_activeLbl, GameHelpers::Language(302701001));
        // A dimmed "已激活" still reads as made: a part not yet made says so.
        SetText(m_jihuolbl, Format("[999999]{0}[-]", GameHelpers::Language(kSuitPartNotMade)));
    }
    // NextCost reads the id and the two rows set above, so it cannot move further up.
    const auto [costId, costCount] = NextCost();
    const SbkEquipmentDef* costRow = m_curSelectSuitId != 0 ? m_next_partDef : m_cur_partDef;
    const std::vector<std::int32_t> costParts =
        costRow ? TableHelper::NormalDecodeToInt(costRow->m_consume.view(), ',')
                : std::vector<std::int32_t>{};
    // The item is marked as bound just when a third field exists and equals 1; a cost of two
    // fields counts as unbound.
    if (Prop* prop = m_costItem.Get())
        prop->Set(PropData(costId, costCount, costParts.size() >= 3 && costParts[2] == 1));
    const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(costId);
    SetText(m_costName, item ? std::string(item->m_name.view()) : std::string());
    const std::int64_t held = GameHelpers::playerData().m_items.GetPackageIDItemNum(costId);
    const bool enough = held >= costCount;
    // From here on the effect speaks for the chosen part alone.
    SetActive(m_effect, enough);
    if (Engine::UI::Label* l = m_costLbl.Get()) {
        // A light red, to read on the page's dark face.
        l->set_color(enough ? Engine::Color{0, 1, 0, 1} : Engine::Color{1, 0.5f, 0.5f, 1});
        l->set_text(Format("{0}/{1}", held, costCount));
    }
    m_curAttrStr = m_cur_partDef ? std::string(m_cur_partDef->m_addition.view()) : std::string();
    m_nextAttrStr = m_next_partDef && m_next_partDef != m_cur_partDef
                        ? std::string(m_next_partDef->m_addition.view())
                        : std::string();
    m_curAttrDic.Clear();
    m_nextAttrDic.Clear();
    // Hiding all rows before the fill means that just the rows given a value come back. At the top
    // level the second list is not filled, so it stays hidden.
    for (const auto& r : m_curAttrList)
        if (NewShaBakeAttr* row = r.Get())
            row->Reset();
    for (const auto& r : m_nextAttrList)
        if (NewShaBakeAttr* row = r.Get())
            row->Reset();
    FashionAttrRows::Sum(m_curAttrDic, m_curAttrStr);
    FashionAttrRows::Sum(m_nextAttrDic, m_nextAttrStr);
    for (std::int32_t id : FashionAttrRows::NoContainsIds(GameHelpers::playerInfo().m_career)) {
        m_curAttrDic.Remove(id);
        m_nextAttrDic.Remove(id);
    }
    InitAttrByType(1);
    if (nextRows)
        InitAttrByType(2);
    // The table is laid out last, since its content depends on which rows ended up shown.
    if (Engine::UI::Table* table = m_table.Get())
        table->set_repositionNow(true);
}

// Type 1 fills the current list, other values the next one. Both lists take their colour from
// whether the part is made, and attributes beyond the last row are dropped.
void NewShaBakeSuit::InitAttrByType(int type) {
    auto& rows = type == 1 ? m_curAttrList : m_nextAttrList;
    const bool active = m_curSelectSuitId != 0;
    BaAttrRows::Walk(
        type == 1 ? m_curAttrDic : m_nextAttrDic,
        [&](std::size_t i, const std::string& name, int bottom, int top, const std::string& sign) {
            if (NewShaBakeAttr* row = i < rows.size() ? rows[i].Get() : nullptr)
                row->InitAttr(name, bottom, top, sign, active);
        });
}

void NewShaBakeSuit::OnClickPart(Engine::SceneObject* obj) {
    if (!obj)
        return;
    std::int32_t part = 0;
    // The part number is the slot name up to the first '_': "3_item" gives 3. Without a '_' the
    // find result is npos and the whole name is parsed. A name that is no number leaves the
    // selection as it was.
    if (!TableHelper::TryParseInt32(obj->name().substr(0, obj->name().find('_')), part))
        return;
    m_curSelectPart = part;
    InitInfoByPart(part);
    if (Engine::SceneObject* effect = m_EquipItemSelectedEffect.Get()) {
        // The one marker is moved from slot to slot. Its local position and scale are set again
        // after the new parent, so it sits on the slot's origin at normal size.
        effect->transform()->SetParent(obj->transform(), false);
        effect->transform()->set_localPosition({0, 0, 0});
        effect->transform()->set_localScale(Engine::Vector3::One());
    }
}

void NewShaBakeSuit::OnClickLevelUp() {
    const int frame = static_cast<int>(Engine::Time::frameCount());
    // m_preFrame starts at -1000, so the first click passes even at frame 0. After an accepted
    // click, one 19 frames later is dropped and one 20 frames later goes through. A dropped click
    // does not restart the wait, but one refused below for lack of items does.
    if (frame - m_preFrame < kClickFrames)
        return;
    m_preFrame = frame;
    const auto [costId, costCount] = NextCost();
    if (GameHelpers::playerData().m_items.GetPackageIDItemNum(costId) < costCount) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011662));
        return;
    }
    // For a part not made yet the id sent is 0. Nothing is redrawn here; the page changes when
    // newShaBakeSuitFresh is raised.
    NewShaBaKeManager::instance().ReqSbkEquipLevelUp(m_curSelectPart, m_curSelectSuitId);
}

void NewShaBakeSuit::OnClickToggle(Engine::SceneObject* obj) {
    std::int32_t which = 0;
    if (!obj || !TableHelper::TryParseInt32(obj->name(), which))
        return;
    // The conditional gives a temporary copy, which the const reference keeps alive to the end of
    // the function.
    const ObjRef& mark = which == 2 ? m_clothCheck : which == 1 ? m_weaponCheck : ObjRef();
    Engine::SceneObject* check = mark.Get();
    if (which != 1 && which != 2)
        return;
    // The mark flips at once, before any answer to the request; the next InitAllPart sets it from
    // the player data. Without a check object the click asks to take the piece on.
    const bool on = !(check && check->active());
    if (check)
        check->set_active(on);
    if (on)
        NewShaBaKeManager::instance().ReqSbkEquipTakeOn(which);
    else
        NewShaBaKeManager::instance().ReqSbkEquipTakeOff(which);
}

void NewShaBakeSuit::OnClickCommboBtn() {
    m_curLevel = 0;
    // The remainder is the level within an id: 1003 and 2002 add 3 + 2 = 5. An id of 0 adds
    // nothing.
    for (std::int32_t id : NewShaBaKeManager::instance().m_curSuitIds())
        m_curLevel += id % 1000;
    // The combo is active just when the table has a row for this exact total.
    isActive = SbkEquipmentComboDefManagerInstance::instance().GetDataByID(m_curLevel) != nullptr;
    if (NewShaBakeCombo* panel = m_commboPanel.Get())
        panel->InitData(m_curLevel, isActive);
}

// Builds the model once, from OnCreate; the redraws do not touch it, so its look does not follow
// the chosen part. m_player keeps it for OnDestroy.
void NewShaBakeSuit::InitFixedModel() {
    PlayerModel* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
    if (!model)
        return;
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    // The first level of the clothes and the weapon, whatever the role owns.
    model->SetSbkInfo(2001, 1001);
    model->SetEquipment(info.m_career, info.m_sex, 0, 0, 0, 0, 0, 0, 5);
    model->NextState(std::make_shared<OtherShowIdleState>());
    if (Engine::Transform* parent = m_ModelTran.Get())
        model->transform()->SetParent(parent, false);
    m_player = model;
}

void NewShaBakeSuit::ModelChange() {
    // The siege window by its name: it holds this page, not the other way round.
    if (!UIManager::instance().GetUI("UINewShaBaKe") || !sceneObject()->activeInHierarchy())
        return;
    m_character.Make(m_ModelTran.Get(), this);
}

/*
 * Fills and drives the left half of the character window: worn equipment, treasure slots, medal,
 * name, combat power and the model copy. OnStart hooks up clicks and events, while OnEnable
 * refills treasures and medal and readies the model. InitMainEquip draws the equipment slots and
 * raises m_effectInit, which OnFixedUpdate holds until the window is at full scale and then spends
 * on InitEffect. Tapping an empty slot opens a pick list whose choice waits in
 * m_ShowEquipSelectItme until Equip sends the request. The slot itself is redrawn by EquipChange
 * when the equipment event arrives, not by Equip.
 */
#include "growth/character/characterLeft.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/treasure/CimeliaDes.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/store/EquipMents.h"
#include "items/store/EquipPart.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/showEquipCanEquip.h"
#include "login/StoreReviewMgr.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/units/UnitHooks.h"

// Only these members are bound by name. The pick panel, its scroll view, grid and first row are
// absent because OnStart finds them by path under "ChangeObj".
const Engine::ClassInfo<characterLeft> characterLeft::s_class =
    Engine::ClassInfo<characterLeft>("characterLeft")
        .Field("m_Goods", &characterLeft::m_Goods)
        .Field("m_BaoWu", &characterLeft::m_BaoWu)
        .Field("m_MedalTrans", &characterLeft::m_MedalTrans)
        .Field("_cimeliades", &characterLeft::_cimeliades)
        .Field("m_NameValue", &characterLeft::m_NameValue)
        .Field("m_FightingValue", &characterLeft::m_FightingValue)
        .Field("m_ModelTran", &characterLeft::m_ModelTran)
        .Method("OnRecaver", &characterLeft::OnRecaver);

namespace {

// Returns the live object, not a copy: EquipCallBack writes m_CurrentPart through it.
PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

// Gives null for a null slot or an unmatched path. SetSprite and SetText accept that null, so a
// slot may lack an icon or label child.
Engine::SceneObject* Child(Engine::SceneObject* slot, const char* path) {
    if (!slot)
        return nullptr;
    // The path is relative to the slot and may span levels: "levelbg/levelNum" finds levelNum
    // beneath levelbg.
    Engine::Transform* t = slot->transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
}

using WidgetSet::SetActive;

void SetSprite(Engine::SceneObject* obj, const std::string& name) {
    if (auto* sprite = obj ? obj->GetComponent<Engine::UI::Sprite>() : nullptr)
        sprite->set_spriteName(name);
}

void SetText(Engine::SceneObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<Engine::UI::Label>() : nullptr)
        label->set_text(text);
}

// Succeeds only if the whole text is a number that fits an int. "12" gives 12, while "", "+5" and
// "12a" fail. With "12a" the 12 has already been written to level, so callers must test the result
// before using it.
bool ParseLevel(const std::string& text, int& level) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, level);
    return ec == std::errc() && ptr == end;
}

// Level label and its background, hidden at level "0".
void ShowLevel(Engine::SceneObject* slot, const Item& item) {
    Engine::SceneObject* bg = Child(slot, characterLeft::m_levelBg);
    Engine::SceneObject* label = Child(slot, characterLeft::m_goodlevel);
    // The level is compared as text, so only exactly "0" counts as unstrengthened. A level of "7"
    // shows as "+7" on a background chosen for the item.
    const bool shown = item.StrongLevel() != "0";
    SetActive(bg, shown);
    SetActive(label, shown);
    if (shown) {
        SetText(label, "+" + item.StrongLevel());
        SetSprite(bg, GameHelpers::GetStrengthBgSprite(item));
    }
}

}  // namespace

// Caps the slots that InitMainEquip fills at 10 in review mode; otherwise there is one for each
// EquipPart value below Length.
int characterLeft::SlotCount() const {
    const int parts = static_cast<int>(EquipPart::Length);
    return StoreReviewMgr::IsInReview ? std::min(parts, 10) : parts;
}

void characterLeft::OnStart() {
    if (Engine::Transform* panel = transform()->Find("ChangeObj")) {
        m_ObjShowEquipPanel = Engine::Ref<Engine::SceneObject>(panel->sceneObject());
        // Handlers capture a Ref and test Get() on each click. A captured bare this could dangle
        // once the component is destroyed.
        Engine::Ref<characterLeft> self(this);
        if (Engine::Transform* close = panel->Find("CloseBtn"))
            Engine::UI::EventListener::Get(close->sceneObject())->onClick = [self](Engine::SceneObject*) {
                if (characterLeft* left = self.Get())
                    SetActive(left->m_ObjShowEquipPanel.Get(), false);
            };
        if (Engine::Transform* equip = panel->Find("Button"))
            Engine::UI::EventListener::Get(equip->sceneObject())->onClick = [self](Engine::SceneObject*) {
                if (characterLeft* left = self.Get())
                    left->Equip();
            };
        if (Engine::Transform* scroll = panel->Find("Scroll View"))
            m_scroll = Engine::Ref<Engine::UI::ScrollView>(
                scroll->sceneObject()->GetComponent<Engine::UI::ScrollView>());
        if (Engine::Transform* grid = panel->Find("Scroll View/Grid"))
            m_grid = Engine::Ref<Engine::UI::Grid>(grid->sceneObject()->GetComponent<Engine::UI::Grid>());
        // The single row laid out in the scene becomes entry 0 of the list, and ShowCanEquipList
        // clones further rows from it when a list needs more.
        if (Engine::Transform* row = panel->Find("Scroll View/Grid/ChangeItem"))
            if (auto* first = row->sceneObject()->GetComponent<showEquipCanEquip>())
                m_ObjShowEquipObjList.emplace_back(first);
    }
    // An empty slot list is only logged. The loops over m_Goods then simply do nothing, and the
    // rest of the setup goes on.
    if (m_Goods.empty() && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "goods list is null", false);
    const GamePlayerInfo& info = Player().m_info;
    if (Engine::UI::Label* name = m_NameValue.Get())
        name->set_text(Engine::UI::EscapeMarkup(info.m_name));  // a player's own text
    if (Engine::UI::Label* fight = m_FightingValue.Get())
        fight->set_text(std::to_string(info.m_fightIngcapacity));
    // The hub is handed this, so each subscription here needs its matching RemoveEvent in
    // OnDestroy.
    auto& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::MainPlayerPanelModelChange, this, &characterLeft::ModelChange);
    hub.AddEvent(UIEventEnum::MainPlayerFightingChange, this, &characterLeft::MainPlayerFightingChange);
    hub.AddEvent(UIEventEnum::MainPlayerEquipChange, this, &characterLeft::EquipChange);
    Engine::Ref<characterLeft> self(this);
    for (const ObjRef& slot : m_Goods)
        if (Engine::SceneObject* s = slot.Get())
            Engine::UI::EventListener::Get(s)->onClick = [self](Engine::SceneObject* sender) {
                if (characterLeft* left = self.Get())
                    left->EquipCallBack(sender);
            };
    // In review mode the treasure and medal slots get no click handler, in step with
    // InitMianCimelia and InitMedal, which leave them unfilled.
    if (!StoreReviewMgr::IsInReview) {
        for (const ObjRef& slot : m_BaoWu)
            if (Engine::SceneObject* s = slot.Get())
                Engine::UI::EventListener::Get(s)->onClick = [self](Engine::SceneObject* sender) {
                    if (characterLeft* left = self.Get())
                        left->BaoWuCallBack(sender);
                };
        if (Engine::SceneObject* medal = m_MedalTrans.Get())
            Engine::UI::EventListener::Get(medal)->onClick = [self](Engine::SceneObject*) {
                if (characterLeft* left = self.Get())
                    left->MedalCallBack();
            };
    }
    // Records that the subscriptions exist, so OnDestroy removes them only if this method has run.
    m_started = true;
}

// Refills treasures and medal on each opening, so changes made while the window was closed show
// up. It uses nothing that OnStart looks up, so it doesn't depend on OnStart having run.
void characterLeft::OnEnable() {
    InitMianCimelia();
    m_model.OnPageEnabled(m_ModelTran.Get(), this);
    IsOpen = true;
}

void characterLeft::OnDisable() {
    IsOpen = false;
}

void characterLeft::OnDestroy() {
    if (m_started) {
        auto& hub = UIEM::instance();
        hub.RemoveEvent(UIEventEnum::MainPlayerPanelModelChange, this, &characterLeft::ModelChange);
        hub.RemoveEvent(UIEventEnum::MainPlayerFightingChange, this,
                        &characterLeft::MainPlayerFightingChange);
        hub.RemoveEvent(UIEventEnum::MainPlayerEquipChange, this, &characterLeft::EquipChange);
    }
    // Stands outside the m_started test because OnEnable, not OnStart, hands the model its
    // container.
    m_model.Clear();
}

// Draws the equipment slots from the player's current equipment. The index in m_Goods is also the
// EquipPart value, so the layout must list the slots in enum order: m_Goods[3] shows part 3.
void characterLeft::InitMainEquip() {
    const PlayerData& player = Player();
    // The smaller count wins, so neither a short layout nor the review cap is overrun: 12 slots
    // with a cap of 10 fill only the first 10.
    const int count = std::min<int>(SlotCount(), static_cast<int>(m_Goods.size()));
    for (int part = 0; part < count; ++part) {
        Engine::SceneObject* slot = m_Goods[part].Get();
        if (!slot)
            continue;
        SetActive(Child(slot, "Add"), false);
        // Asks OnFixedUpdate to start the strength effects later, once the opening animation has
        // ended.
        m_effectInit = true;
        const EquipPart p = static_cast<EquipPart>(part);
        if (std::shared_ptr<Item> item = player.m_equips.GetEquipMentItem(p)) {
            // Turned on first because ShowLevel, called below, has the last word and hides it
            // again at level "0".
            SetActive(Child(slot, m_levelBg), true);
            SetActive(Child(slot, "Point"), false);
            SetActive(Child(slot, "lock"), item->Bind() == 1);
            SetSprite(Child(slot, m_goodsprite), item->Icon());
            SetSprite(Child(slot, m_goodque), GameHelpers::instance().GetQualityIconName(item->Quality()));
            ShowLevel(slot, *item);
        } else {
            // The "Add" mark appears only when the bag holds something wearable for this part, the
            // same test that lets ShowCanEquipList open.
            SetActive(Child(slot, "Add"), player.m_items.BagHaveEquipmentCanEquip(p));
            SetSprite(Child(slot, m_goodque), "");
            SetSprite(Child(slot, m_goodsprite), "");
            SetActive(Child(slot, "Point"), true);
        }
    }
}

// Redraws one slot after an equipment event. The part comes from outside, so it is range-checked
// before it indexes m_Goods. Unlike InitMainEquip, this updates the strength animation at once
// instead of deferring it.
void characterLeft::EquipChange(int part) {
    if (part < 0 || part >= static_cast<int>(m_Goods.size()))
        return;
    Engine::SceneObject* slot = m_Goods[part].Get();
    if (!slot)
        return;
    const PlayerData& player = Player();
    const EquipPart p = static_cast<EquipPart>(part);
    SetActive(Child(slot, "Add"), false);
    std::shared_ptr<Item> item = player.m_equips.GetEquipMentItem(p);
    if (!item) {
        SetActive(Child(slot, "Add"), player.m_items.BagHaveEquipmentCanEquip(p));
        SetSprite(Child(slot, m_goodsprite), "");
        SetText(Child(slot, m_goodlevel), "");
        SetSprite(Child(slot, m_goodque), "");
        SetActive(Child(slot, m_levelBg), false);
        SetActive(Child(slot, "lock"), false);
        // Level 0 with item id 0 is the same call InitEffect makes for an empty slot.
        GameHelpers::instance().StrengLevelShowFrameAni(0, slot, 0);
        SetActive(Child(slot, "Point"), true);
        return;
    }
    if (Engine::SceneObject* icon = Child(slot, m_goodsprite)) {
        SetSprite(icon, item->Icon());
        // Sets the icon to 80 by 80 after the sprite name has changed, whatever size it had
        // before.
        if (auto* sprite = icon->GetComponent<Engine::UI::Sprite>()) {
            sprite->set_width(80);
            sprite->set_height(80);
        }
    }
    SetSprite(Child(slot, m_goodque), GameHelpers::instance().GetQualityIconName(item->Quality()));
    SetActive(Child(slot, "Point"), false);
    SetActive(Child(slot, "lock"), item->Bind() == 1);
    ShowLevel(slot, *item);
    int level = 0;
    // A level that isn't a plain number leaves the slot's animation as it was.
    if (ParseLevel(item->StrongLevel(), level))
        GameHelpers::instance().StrengLevelShowFrameAni(level, slot, item->ID());
}

// Polls until the window exists and its scale is exactly 1 on all three axes; at 0.99 it keeps
// waiting. Clearing the flag afterwards makes the effects start once for each request from
// InitMainEquip.
void characterLeft::OnFixedUpdate() {
    if (StoreReviewMgr::IsInReview || !m_effectInit)
        return;
    UIMainCharacter* window = UIManager::instance().GetUI<UIMainCharacter>();
    if (!window)
        return;
    const Engine::Vector3 s = window->transform()->localScale();
    if (s.x != 1 || s.y != 1 || s.z != 1)
        return;  // the opening animation is still running
    InitEffect();
    m_effectInit = false;
}

void characterLeft::InitEffect() {
    const PlayerData& player = Player();
    // Both bounds matter: m_Goods comes from the layout and may be longer than the enum. The
    // review cap isn't needed here because OnFixedUpdate returns early in that mode.
    for (int part = 0; part < static_cast<int>(m_Goods.size()) && part < static_cast<int>(EquipPart::Length);
         ++part) {
        Engine::SceneObject* slot = m_Goods[part].Get();
        if (!slot)
            continue;
        std::shared_ptr<Item> item = player.m_equips.GetEquipMentItem(static_cast<EquipPart>(part));
        int level = 0;
        if (!item)
            GameHelpers::instance().StrengLevelShowFrameAni(0, slot, 0);
        else if (ParseLevel(item->StrongLevel(), level))
            GameHelpers::instance().StrengLevelShowFrameAni(level, slot, item->ID());
    }
}

void characterLeft::MainPlayerFightingChange(int value) {
    if (Engine::UI::Label* fight = m_FightingValue.Get())
        fight->set_text(std::to_string(value));
}

// Rebuilds the copy only while the character window exists. The event can also arrive when there
// is nothing to show it in.
void characterLeft::ModelChange() {
    if (UIManager::instance().GetUI<UIMainCharacter>())
        m_model.Make(m_ModelTran.Get(), this);
}

// Finds the clicked slot by object name, so names within m_Goods must be unique: the first match
// decides the part. An empty slot leads to the pick list, a filled one to the item tips.
void characterLeft::EquipCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    for (int part = 0; part < static_cast<int>(m_Goods.size()); ++part) {
        Engine::SceneObject* slot = m_Goods[part].Get();
        if (!slot || slot->name() != sender->name())
            continue;
        std::shared_ptr<Item> item = Player().m_equips.GetEquipMentItem(static_cast<EquipPart>(part));
        if (!item) {
            ShowCanEquipList(part);
            return;
        }
        // Set before the tips window opens, so code running during the opening already sees the
        // clicked part.
        Player().m_equips.m_CurrentPart = static_cast<EquipPart>(part);
        if (UIGoodsTips* tips =
                UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_EQUIP, item, false);
        return;
    }
}

// Opens the pick list for one empty part, strongest item first and already selected. It returns
// without opening the panel when nothing in the bag fits.
void characterLeft::ShowCanEquipList(int part) {
    const ItemManager& bag = Player().m_items;
    const EquipPart p = static_cast<EquipPart>(part);
    if (!bag.BagHaveEquipmentCanEquip(p))
        return;
    std::vector<std::shared_ptr<Item>> items = bag.GetBagEquipMentCanEquip(p);
    if (items.empty())
        return;
    // The stable sort keeps bag order among equals: powers 50, 80, 50 become 80, first 50, second
    // 50.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Fighting() > b->Fighting(); });
    SetActive(m_ObjShowEquipPanel.Get(), true);
    // Rows are kept between openings and never removed here. If five exist and two items fit, the
    // other three must stay hidden.
    for (const auto& row : m_ObjShowEquipObjList)
        if (showEquipCanEquip* r = row.Get())
            r->Hide();
    Engine::Ref<characterLeft> self(this);
    auto select = [self](showEquipCanEquip* row) {
        if (characterLeft* left = self.Get())
            left->SetSelectItem(row);
    };
    // Existing rows are reused and missing ones cloned. With one row and four items, item 0 takes
    // the row and items 1 to 3 get clones, which later openings reuse.
    for (std::size_t k = 0; k < items.size(); ++k) {
        showEquipCanEquip* row = k < m_ObjShowEquipObjList.size() ? m_ObjShowEquipObjList[k].Get() : nullptr;
        if (row) {
            row->Ref(items[k], k == 0, select);
            if (k == 0) {
                // Preselects the strongest item, so Equip works without a tap on a row.
                m_ShowEquipSelectItme = items[k];
                m_ObjShowEquipObj = Engine::Ref<showEquipCanEquip>(row);
                row->SetSelect();
            }
            continue;
        }
        // The selected row serves as the template, with the first list entry as fallback. Without
        // either, no further items can be shown and the loop ends.
        showEquipCanEquip* source = m_ObjShowEquipObj.Get();
        if (!source && !m_ObjShowEquipObjList.empty())
            source = m_ObjShowEquipObjList.front().Get();
        if (!source)
            break;
        // The clone goes under the template's own parent, so the grid lays it out with the other
        // rows.
        Engine::SceneObject* clone =
            Engine::SceneObject::Instantiate(*source->sceneObject(), source->transform()->parent());
        auto* made = clone ? clone->GetComponent<showEquipCanEquip>() : nullptr;
        if (!made)
            break;
        m_ObjShowEquipObjList.emplace_back(made);
        made->Ref(items[k], false, select);
    }
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
}

// Moves the selection to a tapped row. The old row is deselected first, so tapping the selected
// row again leaves it selected.
void characterLeft::SetSelectItem(showEquipCanEquip* row) {
    if (showEquipCanEquip* current = m_ObjShowEquipObj.Get())
        current->SetOutSelect();
    if (!row)
        return;
    m_ShowEquipSelectItme = row->m_Item;
    m_ObjShowEquipObj = Engine::Ref<showEquipCanEquip>(row);
    row->SetSelect();
}

void characterLeft::Equip() {
    // The copied pointer keeps the item alive throughout, even if the selection changes meanwhile.
    const std::shared_ptr<Item> item = m_ShowEquipSelectItme;
    if (!item)
        return;
    const GamePlayerInfo& info = Player().m_info;
    // A UseCareer of 0 fits every career. An item for career 2 on a player of career 1 shows a
    // message, sends nothing and leaves the panel open.
    if (item->UseCareer() != 0 && item->UseCareer() != info.m_career) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(70080));
        return;
    }
    // Here 2 is the value that fits either sex, unlike the 0 used for career.
    if (item->UseSex() != 2 && item->UseSex() != info.m_sex) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(100101001));
        return;
    }
    ProtoNetWorkMessage::c2gs_equip_item request;
    request.set_index(item->PackagePos());
    // The target part is derived from the item's own equipment type, not from the slot that was
    // tapped.
    request.set_part(static_cast<std::int32_t>(Player().m_equips.GetEquipMent(item->Equipment(), 0)));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_item);
    SetActive(m_ObjShowEquipPanel.Get(), false);
}

void characterLeft::InitMianCimelia() {
    if (StoreReviewMgr::IsInReview)
        return;
    const UICimeliaDataMgr& treasures = UICimeliaDataMgr::instance();
    for (std::size_t i = 0; i < m_BaoWu.size(); ++i) {
        Engine::SceneObject* slot = m_BaoWu[i].Get();
        // Types count from 1 and slots from 0, so m_BaoWu[0] shows type 1.
        const auto found = treasures.CurCimeliaData.find(static_cast<eCimeliaType>(i + 1));
        // A type the role lacks ends the fill here, the medal included.
        if (found == treasures.CurCimeliaData.end()) {
            if (slot)
                GameHelpers::instance().LoadEffectByName("", slot);
            return;
        }
        const CimeliaDef* row = found->second;
        if (!row)
            return;
        if (!slot)
            continue;
        // Whole stars by integer division: with 10 steps per star, level 9 gives 0, level 10 gives
        // 1 and level 25 gives 2. A step count of zero or less yields 0 stars instead of dividing
        // by zero.
        iStar = treasures.m_StepsStar > 0 ? row->m_level / treasures.m_StepsStar : 0;
        SetActive(Child(slot, "lock"), true);
        SetActive(Child(slot, m_goodque), false);
        SetActive(Child(slot, "Point"), false);
        // Below one star the slot is drawn as empty: the lock turned on above goes off again and
        // "Point" comes on.
        if (iStar < 1) {
            SetSprite(Child(slot, m_goodsprite), "");
            SetActive(Child(slot, "lock"), false);
            SetActive(Child(slot, "Point"), true);
        } else {
            SetSprite(Child(slot, m_goodsprite), row->m_picture);
        }
        GameHelpers::instance().LoadEffectByName(row->m_effect, slot);
    }
    InitMedal();
}

void characterLeft::BaoWuCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    const UICimeliaDataMgr& treasures = UICimeliaDataMgr::instance();
    for (std::size_t i = 0; i < m_BaoWu.size(); ++i) {
        Engine::SceneObject* slot = m_BaoWu[i].Get();
        if (!slot || slot->name() != sender->name())
            continue;
        // The same slot-to-type mapping as in InitMianCimelia; the two must change together.
        const int type = static_cast<int>(i) + 1;
        const auto found = treasures.CurCimeliaData.find(static_cast<eCimeliaType>(type));
        if (found == treasures.CurCimeliaData.end() || !found->second)
            return;
        startlevel = treasures.m_StepsStar > 0 ? found->second->m_level / treasures.m_StepsStar : 0;
        // A treasure below one star is drawn as an empty slot, so a click on it opens nothing.
        if (startlevel < 1)
            return;
        if (CimeliaDes* des = _cimeliades.Get()) {
            des->sceneObject()->set_active(true);
            des->SetData(found->second, type);
        }
        return;
    }
}

// Draws the medal for the current achievement id, where 0 means there is none. An id without a
// table row returns before the icon and effect are set.
void characterLeft::InitMedal() {
    Engine::SceneObject* slot = m_MedalTrans.Get();
    if (StoreReviewMgr::IsInReview || !slot)
        return;
    SetActive(Child(slot, "Add"), false);
    const std::int32_t id = ChengJiuManager::instance().currentChengJiuId;
    if (id == 0) {
        GameHelpers::instance().StrengLevelShowFrameAni(0, slot, 0);
        SetSprite(Child(slot, m_goodsprite), "");
        return;
    }
    const HonourDef* row = HonourDefManagerInstance::instance().GetDataByID(id);
    SetActive(Child(slot, m_goodque), false);
    SetActive(Child(slot, "Point"), false);
    if (!row)
        return;
    SetSprite(Child(slot, m_goodsprite), row->m_icon);
    GameHelpers::instance().LoadEffectByName(row->m_effect, slot);
}

void characterLeft::MedalCallBack() {
    const std::int32_t id = ChengJiuManager::instance().currentChengJiuId;
    if (id == 0)
        return;
    CimeliaDes* des = _cimeliades.Get();
    if (!des)
        return;
    des->sceneObject()->set_active(true);
    des->SetHonour(HonourDefManagerInstance::instance().GetDataByID(id));
}

// Turns the model's container back to 180 degrees about y, undoing any rotation, and then drops
// the copy.
void characterLeft::OnRecaver() {
    if (Engine::Transform* t = m_ModelTran.Get())
        t->set_localEulerAngles({0, 180, 0});
    m_model.Clear();
}

// The lambda reads IsOpen on each call, so the hook reports the current state and not the one at
// registration.
ORRIN_REGISTER {
    PlayerHooks::CharacterWindowOpen().Set([] { return characterLeft::IsOpen; });
}

// Unit code has its own hook, but it reads the same flag, so both callers get the same answer.
ORRIN_REGISTER {
    UnitHooks::CharacterWindowOpen().Set([] { return characterLeft::IsOpen; });
}

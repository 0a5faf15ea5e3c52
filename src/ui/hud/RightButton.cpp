/*
 * Runs the lower right corner of the main view: three quick slots for items, the list of nearby
 * targets and the auto-fight button. The slots take their items from the settings at start and
 * from events later; a use passes a row of checks, starts the slot's cooldown and sends the
 * request. The target list is rebuilt from FocusManager while it is open, and a click on an entry
 * makes its unit the selection and announces it to the other panels. Cooldowns and click handlers
 * run later than the call that sets them up, so they look the panel up by reference.
 */
#include "ui/hud/RightButton.h"

#include <charconv>

#include "config/ItemDefManager.h"
#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "core/TrackEventManager.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "instance/EndlessPurgatoryManager.h"
#include "items/model/Item.h"
#include "items/windows/UIQuickItem.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/auto/AutoPlayDriver.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/FocusManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneServices.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/PlayerManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<RightButton> RightButton::s_class =
    Engine::ClassInfo<RightButton>("RightButton")
        .Field("m_button1", &RightButton::m_button1)
        .Field("m_sprite1", &RightButton::m_sprite1)
        .Field("m_model1", &RightButton::m_model1)
        .Field("m_number1", &RightButton::m_number1)
        .Field("m_button2", &RightButton::m_button2)
        .Field("m_sprite2", &RightButton::m_sprite2)
        .Field("m_number2", &RightButton::m_number2)
        .Field("m_model2", &RightButton::m_model2)
        .Field("m_button3", &RightButton::m_button3)
        .Field("m_sprite3", &RightButton::m_sprite3)
        .Field("m_number3", &RightButton::m_number3)
        .Field("m_model3", &RightButton::m_model3)
        .Field("m_buttonGJEffect", &RightButton::m_buttonGJEffect)
        .Field("m_buttonGJSp", &RightButton::m_buttonGJSp)
        .Field("m_buttonGJobj", &RightButton::m_buttonGJobj)
        .Field("m_targetIcon", &RightButton::m_targetIcon)
        .Field("m_Quick2Button", &RightButton::m_Quick2Button)
        .Field("m_Quick3Button", &RightButton::m_Quick3Button)
        .Method("QuickButton1OnClick", &RightButton::QuickButton1OnClick)
        .Method("QuickButton2OnClick", &RightButton::QuickButton2OnClick)
        .Method("QuickButton3OnClick", &RightButton::QuickButton3OnClick)
        .Method("OpenQuickBtns", &RightButton::OpenQuickBtns)
        .Method("BtnClickCallBack", &RightButton::BtnClickCallBack)
        .Method("AutoFightBtnClickCallBack", &RightButton::AutoFightBtnClickCallBack);

namespace {

void Hint(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

// Null both while there is no main character and while it has no controller; callers have to
// check.
MainCharacterController* Player() {
    MainCharacter* main = MainCharacter::instance();
    return main ? main->m_control.Get() : nullptr;
}

}  // namespace

// Adds up the stacks of one item: stacks of 99 and 20 give 119. The sum is 64 bits wide, so many
// large stacks do not overflow it.
std::int64_t RightButton::PileCount(std::int32_t itemId) {
    std::int64_t count = 0;
    for (const auto& stack : GameGlobalData::instance().playerData().m_items.GetPackageIDItem(itemId))
        count += stack->number();
    return count;
}

void RightButton::OnCreate() {
    // The references are copied into the slots, so a later change of m_button1 and its like would
    // not reach them. The two nulls mean that a slot starts without an item and without a running
    // cooldown.
    m_slots[0] = {m_button1, m_sprite1, m_model1, m_number1, nullptr, nullptr, eQuickIndexType::QuickIndex1};
    m_slots[1] = {m_button2, m_sprite2, m_model2, m_number2, nullptr, nullptr, eQuickIndexType::QuickIndex2};
    m_slots[2] = {m_button3, m_sprite3, m_model3, m_number3, nullptr, nullptr, eQuickIndexType::QuickIndex3};
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::BLL_UI_SetQuickItem, this, &RightButton::BLL_UI_SetQuickItem);
    ui.AddEvent(UIEventEnum::BLL_UI_UpdateQuickItemNumber, this, &RightButton::BLL_UI_UpdateQuickItemNumber);
    ui.AddEvent(UIEventEnum::TargetChange, this, &RightButton::ChangeTargetIcon);
    ui.AddEvent(UIEventEnum::AutoFightBtnState, this, &RightButton::AutoFightBtnState);
    m_subscribed = true;
}

void RightButton::OnDestroy() {
    // Running cooldowns are stopped whether or not the events were ever added, hence before the
    // check below.
    for (Slot& slot : m_slots) {
        TimeTaskManager::instance().RemoveTask(slot.event);
        slot.event.reset();
    }
    if (!m_subscribed)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::BLL_UI_SetQuickItem, this, &RightButton::BLL_UI_SetQuickItem);
    ui.RemoveEvent(UIEventEnum::BLL_UI_UpdateQuickItemNumber, this,
                   &RightButton::BLL_UI_UpdateQuickItemNumber);
    ui.RemoveEvent(UIEventEnum::TargetChange, this, &RightButton::ChangeTargetIcon);
    ui.RemoveEvent(UIEventEnum::AutoFightBtnState, this, &RightButton::AutoFightBtnState);
    m_subscribed = false;
}

void RightButton::OnStart() {
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::BottomRight, true);
    const auto& device = Engine::Device::Instance();
    const float ratio = static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
    // Moves the panel inward on very wide screens: 2400 by 1080 is about 2.22 and is moved, 1920
    // by 1080 is about 1.78 and stays. The panel changes only its x, the auto-fight button both x
    // and y.
    if (ratio > 2.1f) {
        const Engine::Vector3 p = transform()->localPosition();
        transform()->set_localPosition({128, p.y, p.z});
        if (Engine::SceneObject* gj = m_buttonGJobj.Get()) {
            const Engine::Vector3 q = gj->transform()->localPosition();
            gj->transform()->set_localPosition({-218, 236, q.z});
        }
    }
    Engine::Ref<RightButton> self(this);
    // The nodes below are found by name, each inside the one before. A missing node leaves its
    // reference empty, and the list code checks for that before use.
    if (Engine::Transform* btn = transform()->Find("Target(Button)"))
        m_changeListBtn = btn->sceneObject();
    if (Engine::Transform* list = transform()->Find("ChangeObj")) {
        m_changeList = list->sceneObject();
        if (Engine::Transform* view = list->Find("PanelList")) {
            scrollView = view->sceneObject()->GetComponent<Engine::UI::ScrollView>();
            if (Engine::Transform* grid = view->Find("Grid")) {
                uiGrid = grid->sceneObject()->GetComponent<Engine::UI::Grid>();
                // Entry 0 is both the first row of the list and the template for further rows. Its
                // click is set here; RefreshTargetList sets the same click on each copy it makes.
                if (Engine::Transform* first = grid->Find(targetNamePrefix + "0")) {
                    orign = first->sceneObject();
                    currentTargetList.push_back(orign);
                    UICommonMethod::SetUiEventListenerClick(first, [self](Engine::SceneObject* sender) {
                        if (RightButton* b = self.Get())
                            b->OnTargetClick(sender);
                    });
                }
            }
        }
        if (Engine::Transform* bg = list->Find("BgSpr"))
            bgSpr = bg->sceneObject();
    }
    InitQuickBtnInfo();
    // Pairs each extra button with the address of its tween member, so that the tween found is
    // stored in the panel for OpenQuickBtns.
    for (auto [node, tween] :
         {std::pair{m_Quick2Button, &m_Quick2Tween}, std::pair{m_Quick3Button, &m_Quick3Tween}}) {
        Engine::SceneObject* o = node.Get();
        if (!o)
            continue;
        *tween = o->GetComponent<Engine::UI::TweenPosition>();
        if (Engine::UI::TweenPosition* t = tween->Get()) {
            Engine::Ref<Engine::SceneObject> target(o);
            // The button may vanish only after it has slid back. The callback therefore asks for
            // the state at that moment and leaves an opened button alone, also when the player has
            // reopened the row in the meantime.
            t->AddOnFinished([self, target] {
                RightButton* b = self.Get();
                if (b && !b->m_hadOpenQuickBtns)
                    if (Engine::SceneObject* slot = target.Get())
                        slot->set_active(false);
            });
        }
        // The two extra slots stay hidden until OpenQuickBtns shows them.
        o->set_active(false);
    }
    if (Engine::Transform* arrow = transform()->Find("OpenQuick"))
        m_quickOpenTween = arrow->sceneObject()->GetComponent<Engine::UI::TweenPosition>();
}

namespace {

// The item's name under a quick slot: with no art its icon is a bare square and its count a lone
// figure.
Engine::UI::Label* SlotName(const Engine::Ref<Engine::UI::Button>& button) {
    Engine::UI::Button* b = button.Get();
    Engine::Transform* name = b ? b->transform()->Find("Name") : nullptr;
    return name ? name->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

}  // namespace

void RightButton::ShowSlot(Slot& slot, const ItemDef* def) {
    slot.def = def;
    // An unknown item empties the slot's definition but leaves its picture and texts alone;
    // InitQuickBtnInfo blanks them beforehand for this reason.
    if (!def)
        return;
    UICommonMethod::SetSprite(slot.sprite.Get(), def->m_bagicon);
    UICommonMethod::SetLabel(slot.number.Get(), std::to_string(PileCount(def->m_id)));
    UICommonMethod::SetLabel(SlotName(slot.button), def->m_name);
}

void RightButton::InitQuickBtnInfo() {
    const SettingData& settings = GameGlobalData::instance().settingData();
    // The order is that of the slots: the first key belongs to m_slots[0]. A key without an item
    // definition leaves its slot blank, and QuickUse then answers with a message.
    const std::int32_t keys[] = {settings.QuickKeyOne(), settings.QuickKeyTwo(), settings.QuickKeyThree()};
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (Engine::UI::Sprite* model = slot.model.Get())
            model->set_fillAmount(0);
        UICommonMethod::SetSprite(slot.sprite.Get(), "");
        UICommonMethod::SetLabel(slot.number.Get(), "");
        UICommonMethod::SetLabel(SlotName(slot.button), "");
        ShowSlot(slot, ItemDefManagerInstance::instance().GetDataByID(keys[i]));
    }
}

// Locks the slot's button and lets the overlay run from full to empty over m_time seconds. The
// caller has to set m_time first. With an m_time of 5 and an interval of 0.1, each tick would take
// off 0.02 and 50 ticks would empty it.
void RightButton::StartCooldown(Slot& slot) {
    if (Engine::UI::Button* button = slot.button.Get())
        button->set_isEnabled(false);
    if (Engine::UI::Sprite* model = slot.model.Get())
        model->set_fillAmount(1);
    Engine::Ref<RightButton> self(this);
    // The position is worked out from the address, so the slot must be an element of m_slots and
    // not a copy. The tasks keep this number and find the slot again through the panel.
    const std::size_t index = static_cast<std::size_t>(&slot - m_slots.data());
    // A cooldown still running on this slot is dropped first, or two tasks would drain the same
    // overlay at double speed.
    TimeTaskManager::instance().RemoveTask(slot.event);
    slot.event = TimeTaskManager::instance().AddTask(
        [self, index](const std::any&) {
            RightButton* b = self.Get();
            // The check of m_time also guards the division below.
            if (!b || b->m_time <= 0)
                return;
            if (Engine::UI::Sprite* model = b->m_slots[index].model.Get())
                model->set_fillAmount(model->fillAmount() - INTERVALTIME / b->m_time);
        },
        m_time, INTERVALTIME,
        [self, index] {
            RightButton* b = self.Get();
            if (!b)
                return;
            Slot& s = b->m_slots[index];
            if (Engine::UI::Button* button = s.button.Get())
                button->set_isEnabled(true);
            // Set outright, because the subtracted steps need not add up to exactly 1.
            if (Engine::UI::Sprite* model = s.model.Get())
                model->set_fillAmount(0);
            s.event.reset();
        },
        std::any{});
}

// Goes from the general refusals to those of the single item: the map, an empty slot, an empty
// bag, then the limits of the tower and of the item's own kind. Each refusal returns before
// anything is sent, most of them with a message.
void RightButton::QuickUse(Slot& slot) {
    const Map_Type map = SceneHelper::s_currentMapType;
    if (map == Map_Type::FightLand) {
        Hint(GameHelpers::Language(800015));
        return;
    }
    if (!slot.def) {
        Hint(GameHelpers::Language(10116));
        return;
    }
    const auto stacks = GameGlobalData::instance().playerData().m_items.GetPackageIDItem(slot.def->m_id);
    // The slot keeps its item when the last one is used up. Pressing it then opens the chooser for
    // this very slot, which is why the slot's index is passed on. Past this point stacks has a
    // front element.
    if (PileCount(slot.def->m_id) < 1 || stacks.empty()) {
        if (UIQuickItem* chooser = UIManager::instance().OpenUI<UIQuickItem>())
            chooser->SetQuickType(static_cast<std::int32_t>(slot.index));
        return;
    }
    if (map == Map_Type::Tower && EndlessPurgatoryManager::instance().IsLimitUseProp(slot.def->m_id)) {
        Hint(Format(GameHelpers::Language(70344),
                    GameHelpers::instance().GetStringByQuality(slot.def->m_name, slot.def->m_quality)));
        return;
    }
    const std::shared_ptr<Item>& first = stacks.front();
    // The guild summon arrow.
    if (first->UseType() == 15) {
        // The arrow needs three things: teleporting must be allowed, the player must stand on the
        // world map, and the player must belong to a guild, which shows in a league name that is
        // not empty.
        if (GameHelpers::RestrictTeleport())
            return;
        if (map != Map_Type::World_Map) {
            Hint(GameHelpers::Language(300002005));
            return;
        }
        if (GameGlobalData::instance().playerData().m_info.m_leagueName.empty()) {
            Hint(GameHelpers::Language(100201002));
            return;
        }
        m_time = kArrowCooldown;
        if (ParticleSystemBase* effect =
                EffectManager::instance().Play<ParticleSystemBase>("chuanyunjian", 1)) {
            // The player serves as parent only to place the effect. Once its position is set it
            // moves to the effect root below, so it no longer hangs on the player's object.
            if (MainCharacterController* player = Player()) {
                effect->transform()->SetParent(player->transform(), false);
                effect->transform()->set_localPosition({0, 0, 1});
            }
            // The removal comes three seconds later, and the effect may be gone by then; the task
            // therefore holds a reference and checks it.
            Engine::Ref<ParticleSystemBase> ref(effect);
            TimeTaskManager::instance().AddTask(
                [ref](const std::any&) {
                    if (ParticleSystemBase* e = ref.Get())
                        e->Remove();
                },
                3.0f);
            effect->transform()->SetParent(EffectManager::instance().root(), true);
        }
    } else {
        m_time = kItemCooldown;
    }
    // Reads the m_time that one of the two branches above has just chosen.
    StartCooldown(slot);
    bool reel = false;
    // A reel is refused while teleporting is restricted or the map is changing. Otherwise it is
    // kept in m_packageItem, where the scene code finds it through the function registered at the
    // end, and the request is marked as a reel.
    if (first->GetItemType() == 4 && first->detailtype() == 2) {
        if (GameHelpers::RestrictTeleport() || GameGlobalData::instance().mapData().m_isChangingMap())
            return;
        m_packageItem = first;
        reel = true;
    }
    GameHelpers::SendUseItemMsg(*first, 1, 0, reel);
}

void RightButton::BLL_UI_SetQuickItem(std::int32_t index, std::shared_ptr<Item> item) {
    Slot* slot = nullptr;
    // The event's index is compared with the value of the slot's eQuickIndexType, not with its
    // position in the array. An index that fits no slot is ignored.
    for (Slot& s : m_slots)
        if (static_cast<std::int32_t>(s.index) == index)
            slot = &s;
    if (!slot || !item)
        return;
    // The same item again changes nothing, so the slot is not drawn anew.
    if (slot->def && slot->def->m_id == item->ItemID())
        return;
    ShowSlot(*slot, ItemDefManagerInstance::instance().GetDataByID(item->ItemID()));
}

void RightButton::BLL_UI_UpdateQuickItemNumber(std::int32_t itemId) {
    // Goes through all slots without stopping at the first match, since the same item may lie in
    // more than one. At a count of 0 the slot shows 0 and keeps its item.
    for (Slot& slot : m_slots)
        if (slot.def && slot.def->m_id == itemId)
            UICommonMethod::SetLabel(slot.number.Get(), std::to_string(PileCount(itemId)));
}

void RightButton::OpenQuickBtns() {
    m_hadOpenQuickBtns = !m_hadOpenQuickBtns;
    // Opening has to activate the buttons before their tweens play. Closing does not switch them
    // off here: they stay visible while they slide back, and the callback set in OnStart hides
    // them at the end.
    if (m_hadOpenQuickBtns) {
        if (Engine::SceneObject* o = m_Quick2Button.Get())
            o->set_active(true);
        if (Engine::SceneObject* o = m_Quick3Button.Get())
            o->set_active(true);
    }
    // A scale of -1 in x mirrors the arrow, so that it points the other way while the row is open.
    if (Engine::UI::TweenPosition* arrow = m_quickOpenTween.Get())
        arrow->transform()->set_localScale({m_hadOpenQuickBtns ? -1.0f : 1.0f, 1, 1});
    for (const auto& tween : {m_Quick2Tween, m_Quick3Tween, m_quickOpenTween}) {
        if (Engine::UI::TweenPosition* t = tween.Get()) {
            if (m_hadOpenQuickBtns)
                t->PlayForward();
            else
                t->PlayReverse();
        }
    }
}

void RightButton::HideList() {
    if (Engine::SceneObject* list = m_changeList.Get())
        list->set_active(false);
}

void RightButton::BtnClickCallBack() {
    Engine::SceneObject* list = m_changeList.Get();
    if (!list)
        return;
    if (list->active()) {
        list->set_active(false);
        return;
    }
    list->set_active(true);
    // The timer starts afresh because the list is filled right here; a nearly expired one would
    // make OnUpdate rebuild it again at once.
    UPDATETIME = kListRefresh;
    RefreshTargetList();
}

// Tells whether the player is pressing somewhere outside the open list. A drag of the scroll view
// does not count, even when the finger leaves the list, while a press that hits no object at all
// does.
bool RightButton::PressedElsewhere() const {
    if (!Engine::Input::GetMouseButton(0) && Engine::Input::touchCount() == 0)
        return false;
    if (Engine::UI::ScrollView* view = scrollView.Get())
        if (view->isDragging())
            return false;
    Engine::SceneObject* hit = Engine::UI::EventCamera::hoveredObject();
    if (!hit)
        return true;
    for (const auto& entry : currentTargetList)
        if (entry.Get() == hit)
            return false;
    // The button that opens the list is left out because its own click closes it. If the press
    // closed the list here, the click that follows would find it hidden and open it again.
    return hit != bgSpr.Get() && hit != m_changeListBtn.Get();
}

void RightButton::OnUpdate() {
    Engine::SceneObject* list = m_changeList.Get();
    if (!list || !list->activeInHierarchy())
        return;
    if (PressedElsewhere()) {
        list->set_active(false);
        return;
    }
    FocusManager& focus = FocusManager::instance();
    // FocusManager is given the player's controller if it has none yet, before the refresh asks it
    // for the units in reach.
    if (!focus.m_mainRole)
        if (MainCharacterController* player = Player())
            focus.m_mainRole = player;
    UPDATETIME -= Engine::Time::delta();
    if (UPDATETIME <= 0) {
        UPDATETIME = kListRefresh;
        RefreshTargetList();
    }
}

void RightButton::RefreshTargetList() {
    // The place in targetList is what ties a row to its unit: row i carries the number i in its
    // name, and OnTargetClick reads it back. The list is replaced as a whole, so the rows have to
    // be filled again with it.
    targetList.clear();
    for (MessageCharacterController* unit : FocusManager::instance().GetFocusList())
        targetList.emplace_back(unit);
    // Rows are hidden and not destroyed, then shown again as far as they are needed: with eight
    // rows and three units, five stay hidden for later.
    for (const auto& entry : currentTargetList)
        if (Engine::SceneObject* o = entry.Get())
            o->set_active(false);
    Engine::SceneObject* templ = orign.Get();
    Engine::Ref<RightButton> self(this);
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        MessageCharacterController* unit = targetList[i].Get();
        if (!unit)
            continue;
        if (i >= currentTargetList.size()) {
            if (!templ)
                break;
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(*templ, templ->transform()->parent());
            // The copy takes over the template's scale, x and z; its height in the list is left to
            // the grid, which arranges the rows at the end.
            const Engine::Vector3 at = templ->transform()->localPosition();
            copy->transform()->set_localScale(templ->transform()->localScale());
            copy->transform()->set_localPosition({at.x, 0, at.z});
            copy->set_name(targetNamePrefix + std::to_string(i));
            UICommonMethod::SetUiEventListenerClick(copy, [self](Engine::SceneObject* sender) {
                if (RightButton* b = self.Get())
                    b->OnTargetClick(sender);
            });
            currentTargetList.emplace_back(copy);
        }
        Engine::SceneObject* entry = currentTargetList[i].Get();
        if (!entry)
            continue;
        if (auto* label = entry->GetComponentInChildren<Engine::UI::Label>(true)) {
            label->set_text(unit->Info().m_name);
            // The colour kind is used as an index into colors. A value beyond the table leaves the
            // label in the colour it had.
            const auto color =
                static_cast<std::size_t>(PlayerManager::instance().GetPlayerNameColor(unit->Info()));
            if (color < colors.size())
                label->set_color(colors[color]);
        }
        entry->set_active(true);
    }
    if (Engine::UI::Grid* grid = uiGrid.Get())
        grid->Reposition();
}

void RightButton::OnTargetClick(Engine::SceneObject* entry) {
    if (!entry)
        return;
    const std::string& name = entry->name();
    // The rest after the prefix must be a whole number and nothing else. A rest of 12 gives row
    // 12, while an empty one or 3a is turned down, as is a number that targetList no longer
    // reaches after it became shorter. Such a click is logged and the selection stays.
    const std::string rest =
        name.rfind(targetNamePrefix, 0) == 0 ? name.substr(targetNamePrefix.size()) : std::string();
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    if (rest.empty() || ec != std::errc{} || end != rest.data() + rest.size() || index >= targetList.size()) {
        Engine::Log::Write(Engine::LogSeverity::Error,
                           "target entry \"" + name + "\" names no unit of the list");
        return;
    }
    Engine::Ref<MessageCharacterController> unit = targetList[index];
    // The selection is stored before the event goes out, so that a receiver that reads it from
    // GameGlobalData already finds the new unit. The event carries the same reference, and the
    // head panel hides itself if that is empty.
    GameGlobalData::instance().set_m_seleteChatacter(unit);
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange, unit);
    HideList();
}

void RightButton::ChangeTargetIcon() {
    Engine::UI::Sprite* icon = m_targetIcon.Get();
    MessageCharacterController* unit = GameGlobalData::instance().m_seleteChatacter().Get();
    // Stays empty without a selection and for the kinds that have no picture, which clears the
    // icon of the previous target.
    std::string sprite;
    if (unit) {
        const GameCharacterInfo& info = unit->Info();
        switch (info.m_objType) {
            case eObjectType::NTYPE_PLAYER:
                sprite = GameHelpers::CarrerSprite(info.m_career, info.m_sex);
                break;
            case eObjectType::NTYPE_MONSTER:
                sprite = "Ui_Main_icon_monster_02";
                break;
            case eObjectType::NTYPE_ALL:
            case eObjectType::NTYPE_NPC:
            case eObjectType::NTYPE_PET:
            case eObjectType::NTYPE_CARRIAGE:
                break;
            // A kind not listed above is an error and throws before the icon is touched, so a new
            // kind of unit needs its own case here.
            default:
                throw std::out_of_range("unit kind " + std::to_string(static_cast<int>(info.m_objType)));
        }
    }
    if (icon)
        icon->set_spriteName(sprite);
    // An open list is rebuilt with the change of target and does not wait for its timer.
    if (Engine::SceneObject* list = m_changeList.Get())
        if (list->active())
            RefreshTargetList();
}

void RightButton::AutoFightBtnClickCallBack() {
    // The new state is the opposite of the present one and is read once, before BeginAutoFight can
    // change it. The look of the button is not touched here; it follows the AutoFightBtnState
    // event.
    const bool on = !AutoRealize::instance().AutoFightState();
    AutoRealize::instance().BeginAutoFight(on, 15);
    AutoPlayDriver::PlayerSwitchedAutoFight(on);
    TrackEM::instance().OnEvent(TrackEventEnum::TrackCustomEvent1, std::string("点击事件"),
                                std::string("点击自动战斗按钮"), GameHelpers::playerInfo().m_ID);
}

void RightButton::AutoFightBtnState(bool on) {
    if (Engine::SceneObject* glow = m_buttonGJEffect.Get())
        glow->set_active(on);
    UICommonMethod::SetSprite(m_buttonGJSp.Get(), on ? "Ui_Main_Icon_zidong" : "Ui_Main_Icon_zidong1");
}

// The installed function reads m_packageItem each time it is called, so the scene gets the reel
// used last, or null if none has been used.
ORRIN_REGISTER {
    // The bag's use and the quick slot's both keep the reel they used there.
    Scene::SceneServices::Installers().Add(
        [](Scene::SceneServices& s) { s.reelItem = [] { return RightButton::m_packageItem; }; });
}

/*
 * Runs the corner prompt that offers one new item or skill at a time. Both SetData overloads drop
 * duplicates and hand a ShowNode to Push, which stacks it and, when nothing is on show, calls
 * ShowInfos. ShowInfos pops the newest node into m_showing, skips offers that are no improvement
 * and turns on the button that fits. The button handlers act on m_showing, then call Next for the
 * following node, or to hide. m_preItem carries the last accepted item through one run, and the
 * three id counts must stay in step with m_stack.
 */
#include "items/tips/UIEquipmentTipsControl.h"

#include <algorithm>
#include <string>

#include "config/ItemDefManager.h"
#include "config/SkillDefManager.h"
#include "config/tables/Items.h"
#include "core/AppEntry.h"
#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "equip/forge/UIForge.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/store/ItemManager.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/windows/ItemSelectedEffectManager.h"
#include "login/StoreReviewMgr.h"
#include "net/MapServer.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/RightButton.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/UISkill.h"
#include "world/player/PlayerData.h"

// The widgets not listed here are found by path in OnCreate, where the two skill buttons also get
// their click handlers.
const Engine::ClassInfo<UIEquipmentTipsControl> UIEquipmentTipsControl::s_class =
    Engine::ClassInfo<UIEquipmentTipsControl>("UIEquipmentTipsControl")
        .Field("m_go", &UIEquipmentTipsControl::m_go)
        .Field("m_name", &UIEquipmentTipsControl::m_name)
        .Field("m_text", &UIEquipmentTipsControl::m_text)
        .Field("m_DesText", &UIEquipmentTipsControl::m_DesText)
        .Field("m_sp", &UIEquipmentTipsControl::m_sp)
        .Field("m_qua", &UIEquipmentTipsControl::m_qua)
        .Field("m_equBtn", &UIEquipmentTipsControl::m_equBtn)
        .Field("m_drugBtn", &UIEquipmentTipsControl::m_drugBtn)
        .Field("m_bookBtn", &UIEquipmentTipsControl::m_bookBtn)
        .Field("m_goldbarBtn", &UIEquipmentTipsControl::m_goldbarBtn)
        .Field("m_goldbrickBtn", &UIEquipmentTipsControl::m_goldbrickBtn)
        .Field("m_UseItemBtn", &UIEquipmentTipsControl::m_UseItemBtn)
        .Method("Change", &UIEquipmentTipsControl::Change)
        .Method("ChangeDrug", &UIEquipmentTipsControl::ChangeDrug)
        .Method("SetSkill", &UIEquipmentTipsControl::SetSkill)
        .Method("UseGoldBar", &UIEquipmentTipsControl::UseGoldBar)
        .Method("UseGoldBrick", &UIEquipmentTipsControl::UseGoldBrick)
        .Method("UseItem", &UIEquipmentTipsControl::UseItem)
        .Method("Close", &UIEquipmentTipsControl::Close);

namespace {

using UICommon::UICommonMethod;

// "战力+{0}": the power the offered piece adds, with its word.
constexpr std::int32_t kPowerGain = 304507001;

constexpr std::int32_t kGoldBar = 80000015;
constexpr std::int32_t kGoldBrick = 80000006;

// Items whose Equipment() is 8 or 9 may be offered several times over with the same item id, and
// are not measured against m_preItem.
bool SkipsDuplicates(const Item& item) {
    return item.Equipment() != 8 && item.Equipment() != 9;
}

using FloatingText::Message;

using WidgetSet::SetActive;

// The index is either a potion's Autodrink() kind or a quick slot's number; ChangeDrug sends both
// sorts.
void SendQuick(std::int32_t index, std::int32_t value) {
    ProtoNetWorkMessage::c2gs_quick_item_change request;
    request.set_index(index);
    request.set_value(value);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_quick_item_change);
}

// Callers pass 1, 3 or 7, so the default branch stands for 7.
std::int32_t DrinkIdOf(std::int32_t autodrink) {
    const SettingData& settings = GameGlobalData::instance().settingData();
    switch (autodrink) {
        case 1:
            return settings.DrinkHpId();
        case 3:
            return settings.DrinkMpId();
        default:
            return settings.DrinkSpId();
    }
}

// Runs on the entry object so that it outlives the prompt; the forge page needs a moment to open.
Engine::Routine StartIe(std::shared_ptr<Item> replaced, std::shared_ptr<Item> worn) {
    co_await Engine::Seconds{0.6f};
    // The flag is cleared once the offer has been taken up, so it does not linger for the next
    // comparison.
    GoodsTipsManager::instance().isChuanCheng = false;
    EquipSmritiDataMgr& smriti = EquipSmritiDataMgr::instance();
    smriti.CurBeforeSmritiItem = std::move(replaced);
    // The event is raised after each assignment, so listeners get the replaced piece first and the
    // newly worn one with the second event.
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
    smriti.CurAfterSmritiItem = std::move(worn);
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
}

}  // namespace

void UIEquipmentTipsControl::OnCreate() {
    Engine::SceneObject* self = sceneObject();
    m_OtherItem = UICommonMethod::FindGameObject(self, "GameObject/OtherItem");
    m_SkillItem = UICommonMethod::FindGameObject(self, "GameObject/SkillItem");
    if (Engine::SceneObject* skill = m_SkillItem.Get())
        m_SkillSpr = UICommonMethod::FindComponent<Engine::UI::Sprite>(skill, "SkillIcon");
    m_SkillAutoSetBtn = UICommonMethod::FindGameObject(self, "GameObject/SkillAutoSetBtn");
    m_SkillLearnBtn = UICommonMethod::FindGameObject(self, "GameObject/SkillLearnBtn");
    UICommonMethod::SetUiEventListenerClick(m_SkillAutoSetBtn.Get(),
                                            [this](Engine::SceneObject*) { SkillAutoOnClick(); });
    UICommonMethod::SetUiEventListenerClick(m_SkillLearnBtn.Get(),
                                            [this](Engine::SceneObject*) { SkillLearnOnClick(); });
    // Starting hidden makes the first Push turn the prompt on and show its node.
    SetVisible(false);
}

// Push and the duplicate checks rely on m_visible, so the object should be switched through here
// and not directly.
void UIEquipmentTipsControl::SetVisible(bool visible) {
    m_visible = visible;
    SetActive(m_go.Get(), visible);
}

void UIEquipmentTipsControl::SetData(std::shared_ptr<Item> old, std::shared_ptr<Item> newItem,
                                     std::int32_t skillId) {
    const ItemManager& items = GameHelpers::playerData().m_items;
    ShowNode node;
    node.m_old = std::move(old);
    node.m_newItem = std::move(newItem);
    // The gold counts are taken when the offer is queued. The text and the later sale both use
    // these stored numbers, even if the bag changes in between.
    node.changedGoldbar = items.ChangedGoldBar();
    node.changedGoldbrick = items.ChangedGoldBrick();
    node.m_SkillId = skillId;
    // Duplicates are looked for only while the prompt is visible. Once hidden the stack is empty,
    // but m_showing still holds the last node, which must not block a fresh offer of the same
    // item.
    if (m_visible && node.m_newItem && node.m_newItem->ItemType() == eItemType::EQUIP_ITEM) {
        const std::int32_t id = node.m_newItem->ItemID();
        const Item* shown = m_showing.m_newItem.get();
        if (shown && shown->ItemID() == id && SkipsDuplicates(*shown))
            return;
        // Without an item on show, the current prompt is one for slotting a skill, so the skill
        // ids are compared instead.
        if (!shown && m_showing.m_SkillId == skillId)
            return;
        // m_onceItems leaves out kinds 8 and 9. Two such pieces with one item id therefore both
        // get queued, while a second piece of another kind is dropped.
        if (Queued(m_onceItems, id))
            return;
    }
    Push(std::move(node));
}

// The variant for skill books: the skill's row comes along, so ShowInfos can take its name and
// icon from there.
void UIEquipmentTipsControl::SetData(std::shared_ptr<Item> newItem, const SkillDef* skill,
                                     std::int32_t skillId) {
    ShowNode node;
    node.m_newItem = std::move(newItem);
    const ItemManager& items = GameHelpers::playerData().m_items;
    node.changedGoldbar = items.ChangedGoldBar();
    node.changedGoldbrick = items.ChangedGoldBrick();
    node.m_SkillId = skillId;
    node.m_Skill = skill;
    if (m_visible && node.m_newItem && node.m_newItem->detailtype() == 1) {
        const std::int32_t id = node.m_newItem->ItemID();
        const Item* shown = m_showing.m_newItem.get();
        if (shown && shown->ItemID() == id)
            return;
        if (!shown && m_showing.m_SkillId == skillId)
            return;
        // m_skills counts only nodes without an item, so this also drops a book whose skill
        // already has a slotting prompt waiting.
        if (Queued(m_items, id) || Queued(m_skills, skillId))
            return;
    }
    Push(std::move(node));
}

// Adds a node to the id counts with by = 1 and takes it out with by = -1. A node with an item is
// counted under its item id, and one without under its skill id.
void UIEquipmentTipsControl::Count(const ShowNode& node, int by) {
    const auto add = [by](std::unordered_map<std::int32_t, int>& ids, std::int32_t id) {
        // Entries at zero are erased, because Queued only asks whether the id is present. An id
        // queued twice stays at 1 after the first pop and goes with the second.
        const auto at = ids.try_emplace(id, 0).first;
        if ((at->second += by) <= 0)
            ids.erase(at);
    };
    if (node.m_newItem) {
        const std::int32_t id = node.m_newItem->ItemID();
        add(m_items, id);
        if (SkipsDuplicates(*node.m_newItem))
            add(m_onceItems, id);
    } else {
        add(m_skills, node.m_SkillId);
    }
}

// Rebuilds the counts from the stack, for when they no longer match it.
void UIEquipmentTipsControl::CountQueue() {
    m_onceItems.clear();
    m_items.clear();
    m_skills.clear();
    for (const ShowNode& node : m_stack)
        Count(node, 1);
    m_counted = m_stack.size();
}

bool UIEquipmentTipsControl::Queued(const std::unordered_map<std::int32_t, int>& ids, std::int32_t id) {
    // Only the lengths are compared. Code that swaps a node in m_stack without changing its length
    // has to call CountQueue itself.
    if (m_counted != m_stack.size())
        CountQueue();
    return ids.contains(id);
}

void UIEquipmentTipsControl::Push(ShowNode node) {
    if (m_counted != m_stack.size())
        CountQueue();
    // The node must be counted before it is moved into the stack, as Count reads its item.
    Count(node, 1);
    m_stack.push_back(std::move(node));
    ++m_counted;
    // While a prompt is up the new node just waits; Next reaches it once the current one is
    // answered.
    if (!m_visible) {
        SetVisible(true);
        ShowInfos();
    }
}

// Gives each prompt a blank start, so ShowInfos and its steps only ever turn things on. The name
// label and the icon sprites keep their old content and must be set again by whoever shows them.
void UIEquipmentTipsControl::HideAll() {
    for (Engine::SceneObject* o : {m_equBtn.Get(), m_drugBtn.Get(), m_bookBtn.Get(), m_goldbarBtn.Get(),
                                   m_goldbrickBtn.Get(), m_UseItemBtn.Get(), m_SkillAutoSetBtn.Get(),
                                   m_SkillLearnBtn.Get(), m_OtherItem.Get(), m_SkillItem.Get()})
        SetActive(o, false);
    for (Engine::UI::Label* l : {m_text.Get(), m_DesText.Get()})
        if (l)
            SetActive(l->sceneObject(), false);
}

void UIEquipmentTipsControl::ShowItemFrame(const Item& item) {
    SetActive(m_OtherItem.Get(), true);
    if (Engine::UI::Sprite* sp = m_sp.Get())
        sp->set_spriteName(item.Icon());
}

// Shows the newest node first: with A on show and B, then C queued, C comes next and B after it.
// Returns as soon as one prompt is set up, and hides the panel when the stack runs out.
void UIEquipmentTipsControl::ShowInfos() {
    // Skipped prompts loop here rather than recursing, so a long run of them costs no stack.
    while (!m_stack.empty()) {
        HideAll();
        if (m_counted != m_stack.size())
            CountQueue();
        // Counted out before the move, which would leave the node without the item Count needs.
        Count(m_stack.back(), -1);
        m_showing = std::move(m_stack.back());
        m_stack.pop_back();
        --m_counted;
        // A reference, not a copy: the m_old that EquipStep and PotionStep work out is stored in
        // m_showing, where ChangeDrug reads it later.
        ShowNode& node = m_showing;
        GameHelpers& helpers = GameHelpers::instance();
        // A skill id with neither item is a skill already known that can be put in a slot.
        if (node.m_SkillId != 0 && !node.m_old && !node.m_newItem) {
            SetActive(m_SkillItem.Get(), true);
            SetActive(m_SkillAutoSetBtn.Get(), true);
            if (const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(node.m_SkillId)) {
                if (Engine::UI::Sprite* sp = m_SkillSpr.Get())
                    sp->set_spriteName(row->m_icon);
                if (Engine::UI::Label* l = m_name.Get())
                    l->set_text(row->m_name);
            }
            return;
        }
        // With no item and no skill to slot there is nothing to show, so the next node is tried.
        if (!node.m_newItem)
            continue;
        const Item& item = *node.m_newItem;
        // A book with its skill row shows the item's icon but the skill's name, and the button to
        // learn it.
        if (node.m_SkillId != 0 && node.m_Skill) {
            SetActive(m_OtherItem.Get(), true);
            if (Engine::UI::Sprite* sp = m_sp.Get())
                sp->set_spriteName(item.info() ? item.info()->m_bagicon : item.Icon());
            if (Engine::UI::Sprite* q = m_qua.Get())
                q->set_spriteName(helpers.GetQualityIconName(item.Quality()));
            SetActive(m_SkillLearnBtn.Get(), true);
            if (Engine::UI::Sprite* sp = m_SkillSpr.Get())
                sp->set_spriteName(node.m_Skill->m_icon);
            if (Engine::UI::Label* l = m_name.Get())
                l->set_text(node.m_Skill->m_name);
            return;
        }
        ShowItemFrame(item);
        const std::int32_t autodrink = item.Autodrink();
        if (item.ItemType() == eItemType::EQUIP_ITEM || item.ItemType() == eItemType::HONOR_ITEM) {
            if (!EquipStep(node))
                continue;
        } else if (autodrink == 1 || autodrink == 3 || autodrink == 7) {
            if (!PotionStep(node))
                continue;
        } else if (item.detailtype() == 1) {
            SetActive(m_bookBtn.Get(), true);
        } else if (item.ItemID() == kGoldBar) {
            GoldStep(m_goldbarBtn.Get(), "ButtonGoldbar/Label", 300001011, node.changedGoldbar);
        } else if (item.ItemID() == kGoldBrick) {
            GoldStep(m_goldbrickBtn.Get(), "ButtonGoldbrick/Label", 300001013, node.changedGoldbrick);
        } else if (item.ItemID() == 47100010 || item.ItemID() == 1010324 || item.ItemID() == 1010325) {
            SetActive(m_UseItemBtn.Get(), true);
        }
        if (Engine::UI::Label* l = m_name.Get())
            l->set_text(helpers.GetStringByQuality(item.Name(), item.Quality()));
        if (Engine::UI::Sprite* q = m_qua.Get())
            q->set_spriteName(helpers.GetQualityIconName(item.Quality()));
        return;
    }
    SetVisible(false);
    m_preItem = nullptr;
}

// Sets up an equipment offer and returns false when the node should be skipped.
bool UIEquipmentTipsControl::EquipStep(ShowNode& node) {
    const Item& item = *node.m_newItem;
    GoodsTipsManager& tips = GoodsTipsManager::instance();
    // The comparison piece is looked up again here, replacing the one given to SetData, because
    // the worn equipment may have changed while the node waited.
    node.m_old = tips.NewItemCheckCompare(item);
    // m_preItem may be a piece whose equip request has only just gone out, so the worn equipment
    // may not show it yet. Comparing with it directly keeps a weaker piece of the same kind from
    // being offered straight after.
    if (m_preItem && m_preItem->Equipment() == item.Equipment() && SkipsDuplicates(item)) {
        bool newIsWeaker = false;
        tips.CompareRightLeftItem(m_preItem, node.m_newItem, newIsWeaker);
        if (newIsWeaker)
            return false;
    }
    SetActive(m_equBtn.Get(), true);
    Engine::UI::Label* label = m_text.Get();
    if (!label)
        return true;
    if (node.m_old) {
        // Widened before subtracting, so the difference can't overflow 32 bits. A piece of 1200
        // against 1000 shows a gain of 200; 900 against 1000 gives -100 and leaves the label
        // hidden, though the button stays.
        const std::int64_t diff = static_cast<std::int64_t>(item.Fighting()) - node.m_old->Fighting();
        if (diff >= 1) {
            label->set_text(Format(GameHelpers::Language(kPowerGain), diff));
            SetActive(label->sceneObject(), true);
        }
    } else {
        // With nothing to compare against, the piece's whole power counts as the gain.
        label->set_text(Format(GameHelpers::Language(kPowerGain), item.Fighting()));
        SetActive(label->sceneObject(), true);
    }
    return true;
}

// Offers a potion only when its use level is above that of the one in use. Against level 30,
// another level 30 gives 0 and is skipped, while level 40 is shown.
bool UIEquipmentTipsControl::PotionStep(ShowNode& node) {
    const Item& item = *node.m_newItem;
    node.m_old = std::make_shared<Item>(DrinkIdOf(item.Autodrink()));
    // When the last accepted item is of the same kind it becomes the one to beat. If ChangeDrug
    // accepted it, the quick keys it updated hold that item's id, so a further change still finds
    // them.
    if (m_preItem && m_preItem->Equipment() == item.Equipment())
        node.m_old = m_preItem;
    if (item.UseLevel() - node.m_old->UseLevel() <= 0)
        return false;
    SetActive(m_drugBtn.Get(), true);
    return true;
}

// Writes the stored count into the label on the button object itself and the caption into the
// label at labelPath below it. Without the button nothing is shown.
void UIEquipmentTipsControl::GoldStep(Engine::SceneObject* button, const char* labelPath, std::int32_t textId,
                                      std::int32_t count) {
    if (!button)
        return;
    if (auto* label = button->GetComponent<Engine::UI::Label>())
        label->set_text(Format(GameHelpers::Language(textId), count));
    if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(button, labelPath))
        label->set_text(GameHelpers::Language(300001012));
    button->set_active(true);
}

// Moves on after an answer. Handlers set m_preItem before calling this, because ShowInfos compares
// the next node with it; it is forgotten when the run ends.
void UIEquipmentTipsControl::Next() {
    if (!m_stack.empty()) {
        ShowInfos();
        return;
    }
    SetVisible(false);
    m_preItem = nullptr;
}

void UIEquipmentTipsControl::Close() {
    // Turning an offer down drops the last accepted item, so the next one is measured only against
    // what is worn or set.
    m_preItem = nullptr;
    Next();
}

void UIEquipmentTipsControl::Clear() {
    SetVisible(false);
    m_stack.clear();
    // On the emptied stack this clears all three id counts and sets m_counted to 0.
    CountQueue();
}

// Equips the piece on show. The worn equipment is compared again at the click, since it may have
// changed after the prompt appeared.
void UIEquipmentTipsControl::Change() {
    StoreReviewMgr::TR_RV_ClickUse();
    // A copy is held because Next overwrites m_showing before this method is done with the item.
    const std::shared_ptr<Item> item = m_showing.m_newItem;
    if (!item)
        return;
    const PlayerData& player = GameHelpers::playerData();
    // A career of 0 fits everyone, and so does a sex of 2 below. On a mismatch the player gets a
    // message and the prompt stays up.
    if (item->UseCareer() != 0 && item->UseCareer() != player.m_info.m_career) {
        Message(GameHelpers::Language(70080));
        return;
    }
    if (item->UseSex() != 2 && item->UseSex() != player.m_info.m_sex) {
        Message(GameHelpers::Language(100101001));
        return;
    }
    GoodsTipsManager& tips = GoodsTipsManager::instance();
    const std::shared_ptr<Item> q = tips.NewItemCheckCompare(*item);
    if (q) {
        bool qIsWeaker = false;
        tips.CompareRightLeftItem(item, q, qIsWeaker);
        // The flag speaks of the second argument. Unless the worn piece is the weaker one, nothing
        // is sent and the next prompt comes up.
        if (!qIsWeaker) {
            Next();
            return;
        }
        // m_curItem is the piece going on and m_getItem the one it replaces; OfferInheritance
        // relies on these roles.
        m_curItem = item;
        m_getItem = q;
    }
    ProtoNetWorkMessage::c2gs_equip_item request;
    request.set_index(item->PackagePos());
    // The worn piece's ID picks the slot to replace; 0 is passed when there is none.
    request.set_part(
        static_cast<std::int32_t>(player.m_equips.GetEquipMent(item->Equipment(), q ? q->ID() : 0)));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_item);
    m_preItem = item;
    TrackEM::instance().OnEvent(TrackEventEnum::QuickEquip, player.m_info.m_ID, player.m_info.m_career,
                                item->ItemID(), std::string("立即装备"));
    // The next prompt goes up before the inheritance question, so from here on only the local
    // copies and m_curItem and m_getItem refer to this equip.
    Next();
    if (q && q->ID() != 0 && m_curItem && m_getItem) {
        // The answer is read from the manager's isChuanCheng flag, which StartIe clears again.
        tips.NeedChuanCheng(*m_curItem, *q);
        if (tips.isChuanCheng)
            OfferInheritance();
    }
}

// Asks whether to carry over from the replaced piece to the new one. Declining only closes the
// hint; accepting also opens the forge and starts StartIe, which fills in both pieces once the
// page has had time to open.
void UIEquipmentTipsControl::OfferInheritance() {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The offer is about this equip even when another prompt has shown since.
    std::shared_ptr<Item> replaced = m_getItem;
    std::shared_ptr<Item> worn = m_curItem;
    hint->SetHint(
        HintType::Both | HintType::Text, GameHelpers::Language(1011138), GameHelpers::Language(70002),
        [] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal); },
        GameHelpers::Language(70001),
        [replaced, worn] {
            UIManager& ui = UIManager::instance();
            ui.CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            if (UIForge* forge =
                    ui.OpenUI<UIForge>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
                forge->SetCommand("8");
            if (Engine::Behaviour* entry = AppEntry::Runner()())
                (void)entry->StartRoutine(StartIe(replaced, worn));
        });
}

// Makes the offered potion the one in use for its kind, then puts it on each quick key that held
// the old one.
void UIEquipmentTipsControl::ChangeDrug() {
    const std::shared_ptr<Item> item = m_showing.m_newItem;
    if (!item)
        return;
    const std::int32_t kind = item->Autodrink();
    SendQuick(kind, item->ItemID());
    SettingData& settings = GameGlobalData::instance().settingData();
    // Stored at once, so the next PotionStep compares with this potion through DrinkIdOf.
    if (kind == 1)
        settings.set_DrinkHpId(item->ItemID());
    else if (kind == 3)
        settings.set_DrinkMpId(item->ItemID());
    else if (kind == 7)
        settings.set_DrinkSpId(item->ItemID());
    const std::int32_t oldId = m_showing.m_old ? m_showing.m_old->ItemID() : 0;
    // Ties a quick slot's number to the setting that stores it, so one loop can serve the three
    // keys.
    struct Key {
        eQuickIndexType index;
        std::int32_t (SettingData::*get)() const;
        void (SettingData::*set)(std::int32_t);
    };
    const Key keys[] = {
        {eQuickIndexType::QuickIndex1, &SettingData::QuickKeyOne, &SettingData::set_QuickKeyOne},
        {eQuickIndexType::QuickIndex2, &SettingData::QuickKeyTwo, &SettingData::set_QuickKeyTwo},
        {eQuickIndexType::QuickIndex3, &SettingData::QuickKeyThree, &SettingData::set_QuickKeyThree}};
    // The loop does not stop at the first match. With keys 101, 205, 101, an old id of 101 and a
    // new one of 102, the first and third keys become 102.
    for (const Key& key : keys) {
        if ((settings.*key.get)() != oldId)
            continue;
        const auto index = static_cast<std::int32_t>(key.index);
        SendQuick(index, item->ItemID());
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_SetQuickItem, index, item);
        (settings.*key.set)(item->ItemID());
    }
    m_preItem = item;
    Next();
}

// Leads to the skill window for a book without a single skill to learn. If the function is still
// locked, the prompt simply moves on.
void UIEquipmentTipsControl::SetSkill() {
    StoreReviewMgr::TR_RV_ClickUse();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Skill_Fun, true)) {
        UIManager& ui = UIManager::instance();
        // The other windows are closed first; done afterwards, this could take the skill window
        // down too.
        ui.CloseAllUI();
        if (UISkill* skill = ui.OpenUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
            skill->SetType(SkillType::Actively);
    }
    m_preItem = m_showing.m_newItem;
    Next();
}

void UIEquipmentTipsControl::UseGoldBar() {
    StoreReviewMgr::TR_RV_ClickUse();
    if (const std::shared_ptr<Item> item = m_showing.m_newItem) {
        // An item without a config row counts as price 0.
        const std::int32_t price = item->info() ? item->info()->m_sellprice : 0;
        // A true result means the sale is not made; the prompt moves on either way.
        if (!GameHelpers::BindCoinOverflowCheck(price, m_showing.changedGoldbar))
            GameHelpers::SellItems(*item, m_showing.changedGoldbar);
    }
    Next();
}

// Works as UseGoldBar does, but with the brick's count, and hides the item selection effect once
// the sale is sent.
void UIEquipmentTipsControl::UseGoldBrick() {
    StoreReviewMgr::TR_RV_ClickUse();
    if (const std::shared_ptr<Item> item = m_showing.m_newItem) {
        const std::int32_t price = item->info() ? item->info()->m_sellprice : 0;
        if (!GameHelpers::BindCoinOverflowCheck(price, m_showing.changedGoldbrick)) {
            GameHelpers::SellItems(*item, m_showing.changedGoldbrick);
            ItemSelectedEffectManager::instance().HideUI();
        }
    }
    Next();
}

void UIEquipmentTipsControl::UseItem() {
    StoreReviewMgr::TR_RV_ClickUse();
    if (const std::shared_ptr<Item> item = m_showing.m_newItem)
        GameHelpers::SendUseItemMsg(*item, 1, 0, false);
    m_preItem = m_showing.m_newItem;
    Next();
}

// Puts the skill into the first free slot. When no slot is free nothing is sent, and the prompt
// moves on.
void UIEquipmentTipsControl::SkillAutoOnClick() {
    const std::int32_t skillId = m_showing.m_SkillId;
    if (MainCharacterSkills* skills = GameHelpers::playerData().m_skill) {
        const auto& slots = skills->slot();
        // A slot holding 0 is free: with 12, 0, 0 the position found is 1.
        const auto free = std::find(slots.begin(), slots.end(), 0);
        if (free != slots.end()) {
            const auto position = static_cast<std::int32_t>(free - slots.begin());
            ProtoNetWorkMessage::c2gs_set_skill request;
            request.set_skill_id(skillId);
            request.set_position(position);
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_set_skill);
            UIEM::instance().OnEvent(UIEventEnum::GuideSkillSlot, true);
            // The local slot is filled without waiting for the server, so a second slotting prompt
            // answered right after finds the next free one.
            skills->SetSlot(position, skillId);
            if (const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(skillId))
                Message(Format(GameHelpers::Language(302302002), row->m_name));
            const PlayerData& player = GameHelpers::playerData();
            TrackEM::instance().OnEvent(TrackEventEnum::QuickSkill, player.m_info.m_ID,
                                        player.m_info.m_career, skillId, std::string("技能立即设置"));
        }
    }
    // A slotting prompt carries no item, so this leaves m_preItem empty.
    m_preItem = m_showing.m_newItem;
    Next();
}

// Learning a skill uses the same request as raising its level. m_showing has to be read before
// Next, which replaces it.
void UIEquipmentTipsControl::SkillLearnOnClick() {
    if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Skill_Fun, true)) {
        ProtoNetWorkMessage::c2gs_level_up_skill request;
        request.set_skill_id(m_showing.m_SkillId);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_level_up_skill);
        const PlayerData& player = GameHelpers::playerData();
        TrackEM::instance().OnEvent(TrackEventEnum::QuickSkill, player.m_info.m_ID, player.m_info.m_career,
                                    m_showing.m_SkillId, std::string("技能立即学习"));
    }
    m_preItem = m_showing.m_newItem;
    Next();
}

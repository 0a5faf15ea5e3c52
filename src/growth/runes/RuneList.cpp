/*
 * Fills the rune page: the column of slots, the attribute and bonus lines of the chosen slot, and
 * its five rune circles. RuneList::Ref records the slot and refills the column, which clicks the
 * chosen node; the click raises OnRuneTypeSelect, whose handlers release the slot nodes and refill
 * the circles. The choice itself lives in RuneStoneManager, so it has to be written before its
 * event is raised. Slot and rune type numbers count from 1, while the lists of nodes and labels
 * count from 0.
 */
#include "growth/runes/RuneList.h"

#include <string>

#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "helpers/Caption.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/ScaleButton.h"

using CommonEnum::rune_slot_type;
using CommonEnum::rune_type;

const Engine::ClassInfo<SlotsTypeNode> SlotsTypeNode::s_class =
    Engine::ClassInfo<SlotsTypeNode>("SlotsTypeNode")
        .Field("m_name", &SlotsTypeNode::m_name)
        .Field("m_button", &SlotsTypeNode::m_button)
        .Field("m_partAttr", &SlotsTypeNode::m_partAttr)
        .Field("m_bonusAttr", &SlotsTypeNode::m_bonusAttr)
        .Field("m_contentBG", &SlotsTypeNode::m_contentBG)
        .Method("Click", &SlotsTypeNode::Click);
const Engine::ClassInfo<RuneSlotTypeList> RuneSlotTypeList::s_class =
    Engine::ClassInfo<RuneSlotTypeList>("RuneSlotTypeList").Field("m_list", &RuneSlotTypeList::m_list);
const Engine::ClassInfo<RuneNode> RuneNode::s_class = Engine::ClassInfo<RuneNode>("RuneNode")
                                                          .Field("m_bg", &RuneNode::m_bg)
                                                          .Field("m_stars", &RuneNode::m_stars)
                                                          .Field("m_level", &RuneNode::m_level)
                                                          .Field("m_levelBG", &RuneNode::m_levelBG)
                                                          .Field("runeNodeBtn", &RuneNode::runeNodeBtn)
                                                          .Field("m_effect", &RuneNode::m_effect)
                                                          .Method("Click", &RuneNode::Click);
const Engine::ClassInfo<RuneNodeList> RuneNodeList::s_class =
    Engine::ClassInfo<RuneNodeList>("RuneNodeList").Field("m_list", &RuneNodeList::m_list);
const Engine::ClassInfo<RuneList> RuneList::s_class = Engine::ClassInfo<RuneList>("RuneList")
                                                          .Field("m_typeList", &RuneList::m_typeList)
                                                          .Field("m_nodeList", &RuneList::m_nodeList);

namespace {

// Not reached yet: a grey light enough to read on the dark face.
const Engine::Color kGrey{0.67f, 0.67f, 0.67f, 1}, kGreen{0, 1, 0, 1};

// The figure sits in a child label named "Value" below the caption's label. Without that child the
// result is null, which callers must expect.
Engine::UI::Label* ValueOf(Engine::UI::Label* line) {
    if (!line)
        return nullptr;
    Engine::Transform* v = line->transform()->Find("Value");
    return v ? v->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}
// Paints caption and figure together. A null line is accepted, so callers may pass a label the
// layout lacks.
void Colour(Engine::UI::Label* line, const Engine::Color& color) {
    if (!line)
        return;
    line->set_color(color);
    if (Engine::UI::Label* value = ValueOf(line))
        value->set_color(color);
}
const Soul_infoDef* Row(std::int32_t id) {
    return Soul_infoDefManagerInstance::instance().GetDataByID(id);
}
// Null means the player has no entry for the slot. The result points into the manager's own map,
// so use it at once and do not keep it.
const RuneStoneManager::RuneMap* RunesOf(rune_slot_type slot) {
    const auto& all = RuneStoneManager::instance().MyRunes();
    const auto it = all.find(slot);
    return it == all.end() ? nullptr : &it->second;
}

}  // namespace

void SlotsTypeNode::OnCreate() {
    // Each node listens, the one being clicked included, so a choice in one node clears the others
    // without their knowing each other.
    UIEM::instance().AddEvent<>(UIEventEnum::OnRuneTypeSelect, this, nullptr, [this] { Release(); });
    if (Engine::Transform* mark = transform()->Find("Unselected/!"))
        m_reminder = Engine::Ref<Engine::UI::Sprite>(mark->sceneObject()->GetComponent<Engine::UI::Sprite>());
    // Hidden until SetReminder has judged the slot.
    if (Engine::UI::Sprite* mark = m_reminder.Get())
        mark->sceneObject()->set_active(false);
}

void SlotsTypeNode::OnDestroy() {
    // The handler captured this, so it must be gone before the node is.
    UIEM::instance().RemoveEvent<>(UIEventEnum::OnRuneTypeSelect, this, nullptr);
}

void SlotsTypeNode::Set(std::int32_t lgID, std::int32_t index) {
    // The index counts from 1 and serves both as the slot's enum value and as the id of its unlock
    // row.
    m_index = static_cast<rune_slot_type>(index);
    if (Engine::UI::Label* name = m_name.Get())
        name->set_text(GameHelpers::Language(lgID));
    // A locked slot says on itself the level that opens it: the floating notice of a tap fades, and
    // lies far from the slot it speaks of.
    Engine::Transform* lock = transform()->Find("Lock");
    Engine::UI::Label* caption = lock ? lock->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
    if (!caption)
        return;
    const Soul_unlockDef* def = Soul_unlockDefManagerInstance::instance().GetDataByID(index);
    const bool locked = def && GameHelpers::level() < def->m_level;
    // Set either way, so the lock also disappears when the node is filled again after the player
    // has reached the level. A slot without an unlock row shows no lock.
    lock->sceneObject()->set_active(locked);
    if (locked)
        caption->set_text(Format(GameHelpers::Language(800000), def->m_level));
}

void SlotsTypeNode::Release() {
    if (ScaleButton* button = m_button.Get())
        button->NormalState();
    ShowParts(false);
}

void SlotsTypeNode::ShowParts(bool shown) {
    // The holder is found through the first line, so the lines are expected to share one parent,
    // which is shown or hidden as a whole.
    if (m_partAttr.empty())
        return;
    if (Engine::UI::Label* line = m_partAttr.front().Get())
        if (Engine::Transform* holder = line->sceneObject()->transform()->parent())
            holder->sceneObject()->set_active(shown);
}

// Checks the level, records the slot, announces it, then dresses this node. A locked slot ends in
// a notice and leaves the earlier choice as it was.
void SlotsTypeNode::Click() {
    pLevel = GameHelpers::level();
    const Soul_unlockDef* def =
        Soul_unlockDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(m_index));
    if (!def)
        return;
    constrain = def->m_level;
    if (pLevel < constrain) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format(GameHelpers::Language(302002006), constrain));
        return;
    }
    // Comes before the event because RuneNodeList::Ref and SetBonus read the slot from the
    // manager.
    RuneStoneManager::instance().SelectedSlot = m_index;
    UIEM::instance().OnEvent(UIEventEnum::OnRuneTypeSelect);
    // Has to follow the event, which releases this node along with the rest; pressed earlier, the
    // button would fall back to its normal state and the lines would be hidden again.
    if (ScaleButton* button = m_button.Get())
        button->ClickState();
    // Stands in for a slot without runes, since SetPartAttribute takes a reference.
    static const RuneStoneManager::RuneMap kNone;
    const RuneStoneManager::RuneMap* runes = RunesOf(m_index);
    SetPartAttribute(runes ? *runes : kNone);
    SetBonus();
    ShowParts(true);
}

// Line i describes the rune of type i + 1. A line with no rune, or whose rune has no row, keeps
// the text it had.
void SlotsTypeNode::SetPartAttribute(const RuneStoneManager::RuneMap& runes) {
    for (std::size_t i = 0; i < m_partAttr.size() && i < 5; ++i) {
        const auto it = runes.find(static_cast<rune_type>(i + 1));
        const Soul_infoDef* row = it == runes.end() ? nullptr : Row(it->second);
        Engine::UI::Label* line = m_partAttr[i].Get();
        if (!row || !line)
            continue;
        Engine::UI::Label* value = ValueOf(line);
        std::string label, text;
        switch (i) {
            case 0:
                label = Caption::Of(302000014), text = std::to_string(row->m_hp);
                break;
            case 1:
                label = Caption::Of(302000015), text = std::to_string(row->m_def);
                break;
            case 2:
                label = Caption::Of(302000016), text = std::to_string(row->m_magic_def);
                break;
            case 3:
                // The fourth rune gives one of three attack ranges, chosen by the row's m_type;
                // bounds 12 and 20 are written "12-20". Another m_type leaves the label empty, and
                // the check after the switch then skips the line.
                if (row->m_type == 4)
                    label = Caption::Of(302000017),
                    text = std::to_string(row->m_atk_min) + "-" + std::to_string(row->m_atk_max);
                else if (row->m_type == 5)
                    label = Caption::Of(302000018),
                    text = std::to_string(row->m_magic_min) + "-" + std::to_string(row->m_magic_max);
                else if (row->m_type == 6)
                    label = Caption::Of(302000019),
                    text = std::to_string(row->m_dow_min) + "-" + std::to_string(row->m_dow_max);
                break;
            default:
                label = Caption::Of(302000020), text = std::to_string(row->m_exp);
                break;
        }
        if (label.empty())
            continue;
        line->set_text(label);
        if (value)
            value->set_text(text);
    }
}

void SlotsTypeNode::ColourBonus(const std::vector<Engine::Ref<Engine::UI::Label>>& lines,
                                rune_slot_type slot) {
    std::int32_t lowest = 100;
    // The weakest rune decides: levels 4, 5 and 7 give 4. Runes without a row are passed over.
    if (const RuneStoneManager::RuneMap* runes = RunesOf(slot))
        for (const auto& [type, id] : *runes)
            if (const Soul_infoDef* row = Row(id); row && row->m_level < lowest)
                lowest = row->m_level;
    const Soul_unlockDef* unlock =
        Soul_unlockDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(slot));
    if (!unlock)
        return;
    const std::vector<std::int32_t> conditions = TableHelper::NormalDecodeToInt(unlock->m_bonus_conditions);
    // Both thresholds are needed; with fewer the lines keep their colours.
    if (conditions.size() < 2)
        return;
    Engine::UI::Label* first = lines.size() > 0 ? lines[0].Get() : nullptr;
    Engine::UI::Label* second = lines.size() > 1 ? lines[1].Get() : nullptr;
    // With thresholds 3 and 6, a lowest level of 2 leaves both lines grey, 4 turns the first green
    // and 6 turns both. The chain expects the thresholds in rising order.
    if (lowest < conditions[0]) {
        Colour(first, kGrey);
        Colour(second, kGrey);
    } else if (lowest < conditions[1]) {
        Colour(first, kGreen);
        Colour(second, kGrey);
    } else {
        if (!first) {
            Engine::Log::Error("(m_bonusAttr[0] == null");
            return;
        }
        Colour(first, kGreen);
        Colour(second, kGreen);
    }
}

void SlotsTypeNode::SetBonus() {
    // Uses the manager's slot and not m_index, so Click must have recorded it first.
    ColourBonus(m_bonusAttr, RuneStoneManager::instance().SelectedSlot);
}

void SlotsTypeNode::SetReminder(std::int32_t index) {
    // Looks the mark up again, so the method does not depend on OnCreate having run.
    if (Engine::Transform* mark = transform()->Find("Unselected/!"))
        m_reminder = Engine::Ref<Engine::UI::Sprite>(mark->sceneObject()->GetComponent<Engine::UI::Sprite>());
    bool show = false;
    switch (index) {
        case 1:
            show = CheckWeaponSlot();
            break;
        case 2:
            show = CheckNecklaceSlot();
            break;
        case 3:
            show = CheckRingSlot();
            break;
        case 4:
            show = CheckBraceletSlot();
            break;
        default:
            // An index outside 1 to 4 leaves the mark as it is.
            return;
    }
    if (Engine::UI::Sprite* mark = m_reminder.Get())
        mark->sceneObject()->set_active(show);
}

bool SlotsTypeNode::CheckWeaponSlot() {
    return RedDot::ZRedDotRunestone::CheckWeaponSlot();
}
bool SlotsTypeNode::CheckNecklaceSlot() {
    return RedDot::ZRedDotRunestone::CheckNecklaceSlot();
}
bool SlotsTypeNode::CheckRingSlot() {
    return RedDot::ZRedDotRunestone::CheckRingSlot();
}
bool SlotsTypeNode::CheckBraceletSlot() {
    return RedDot::ZRedDotRunestone::CheckBraceletSlot();
}

void RuneSlotTypeList::Ref() {
    const auto& slots = RuneStoneManager::instance().GetSlots();
    // Stops at the shorter of the two, so surplus nodes or surplus slots are left alone.
    for (std::size_t p = 0; p < slots.size() && p < m_list.size(); ++p) {
        SlotsTypeNode* node = m_list[p].Get();
        if (!node)
            continue;
        const int index = static_cast<int>(p) + 1;
        node->Set(slots[p]->m_language, index);
        // Must follow Set, which gives the node the index Click works with. A refresh therefore
        // raises the selection event again when the chosen slot is open.
        if (m_rowIndex == index)
            node->Click();
        node->SetReminder(index);
    }
}

void RuneNode::Set(const Soul_infoDef& row) {
    m_index = row.m_id;
    m_type = static_cast<rune_type>(row.m_position);
    const auto& places = RuneStoneManager::TestPos;
    // Positions index the places directly, from 0. The sign is tested before the cast, and a
    // position outside the table leaves the node where it is.
    if (row.m_position >= 0 && static_cast<std::size_t>(row.m_position) < places.size())
        transform()->set_localPosition(places[static_cast<std::size_t>(row.m_position)]);
    for (std::size_t k = 0; k < m_stars.size(); ++k)
        if (Engine::UI::Sprite* star = m_stars[k].Get())
            star->set_spriteName(row.m_star >= static_cast<std::int32_t>(k + 1) ? Star_Bor : Star_Blak);
    if (Engine::UI::Sprite* bg = m_levelBG.Get())
        bg->set_spriteName(lowLevelBG);
    // The circle draws its rune's icon, which names the rune's kind.
    if (Engine::UI::Sprite* icon = m_bg.Get(); icon && !row.m_icon.empty())
        icon->set_spriteName(std::string(row.m_icon));
    if (Engine::UI::Label* level = m_level.Get())
        level->set_text(Format(GameHelpers::Language(30048), row.m_stage));  // its stage, as its tips say it
    if (Engine::SceneObject* glow = m_effect.Get())
        glow->set_active(row.m_stage >= 5);
}

void RuneNode::Click() {
    RuneStoneManager& runes = RuneStoneManager::instance();
    // Type and stone are recorded before the event, so a handler can read either from the manager;
    // the event itself carries only the row id.
    runes.SelectedType = m_type;
    runes.SelectedStone = m_index;
    UIEM::instance().OnEvent(UIEventEnum::OnStoneSelect, m_index);
}

// Circle p shows the rune of type p + 1 in the selected slot. A circle without a rune is not
// cleared, and a slot without runes changes none.
void RuneNodeList::Ref() {
    const RuneStoneManager::RuneMap* runes = RunesOf(RuneStoneManager::instance().SelectedSlot);
    for (std::size_t p = 0; p < 5 && p < m_list.size(); ++p) {
        if (!runes)
            return;
        const auto it = runes->find(static_cast<rune_type>(p + 1));
        const Soul_infoDef* row = it == runes->end() ? nullptr : Row(it->second);
        if (RuneNode* node = m_list[p].Get(); node && row)
            node->Set(*row);
    }
}

void RuneList::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::OnRuneTypeSelect, this, nullptr, [this] { Select(); });
    hub.AddEvent<>(UIEventEnum::UpdateSlotRedDot, this, nullptr, [this] { UpdateRedDot(); });
}

void RuneList::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    // Both handlers captured this, so each registration made in OnCreate needs its removal here.
    hub.RemoveEvent<>(UIEventEnum::OnRuneTypeSelect, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::UpdateSlotRedDot, this, nullptr);
}

void RuneList::Ref(std::int32_t select) {
    RuneSlotTypeList* list = m_typeList.Get();
    // Recorded even when the column is missing or the slot turns out to be locked, in which case
    // Click returns before recording anything.
    RuneStoneManager::instance().SelectedSlot = static_cast<rune_slot_type>(select);
    if (!list)
        return;
    // Set before the refill, which compares each row with it to find the one to click.
    list->m_rowIndex = select;
    list->Ref();
}

void RuneList::UpdateRedDot() {
    if (RuneSlotTypeList* list = m_typeList.Get())
        list->Ref();
}

void RuneList::Select() {
    auto& effects = GameHelpers::instance().FullLvParticle;
    // The effects are kept under the texts "1" to "5", one for each rune position, and belong to
    // the slot shown before, so they go before the circles are refilled.
    for (int position = 1; position <= 5; ++position) {
        const auto it = effects.find(std::to_string(position));
        if (it == effects.end())
            continue;
        // Destroyed first, since erasing the entry makes the iterator invalid; the erase then
        // keeps a dead object out of the shared map.
        Engine::DestroyNow(it->second);
        effects.erase(it);
    }
    if (RuneNodeList* nodes = m_nodeList.Get())
        nodes->Ref();
}

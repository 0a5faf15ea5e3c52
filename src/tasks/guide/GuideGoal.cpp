/*
 * Fills a small pop-up with one button per entry of a table row and closes it on a click
 * elsewhere. OnEnable passes the row's text to OpenButtonList, which clones missing buttons,
 * attaches an action by type and sets the captions. m_actions runs parallel to m_buttonList and
 * remembers which types each button already handles, so enabling the panel again adds no second
 * handler. The click hook installed at the end of OpenButtonList belongs to this object until an
 * outside click or OnDestroy clears it.
 */
#include "tasks/guide/GuideGoal.h"

#include <algorithm>
#include <functional>
#include <string>

#include "activity/lottery/UINewLottery.h"
#include "config/CellSplit.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/TasksGuide.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Label.h"
#include "tasks/TaskEquipButtonList.h"
#include "tasks/guide/UIGuideGoal.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIButtonList.h"

const Engine::ClassInfo<GuideGoal> GuideGoal::s_class = Engine::ClassInfo<GuideGoal>("GuideGoal")
                                                            .Field("m_buttonList", &GuideGoal::m_buttonList)
                                                            .Field("m_backGround", &GuideGoal::m_backGround);

namespace {

// Text that is not a number becomes 0, which OpenButtonList then drops as an unknown type.
std::int32_t IntOr0(std::string_view text) {
    std::int32_t value = 0;
    return TableHelper::TryParseInt32(text, value) ? value : 0;
}

}  // namespace

void GuideGoal::OnEnable() {
    const GuidegoalDef* row = GuidegoalDefManagerInstance::instance().GetDataByID(kGoalRow);
    // A missing row is passed on as an empty list; the click hook is installed all the same.
    OpenButtonList(row ? row->m_mapnpcid.str() : std::string());
}

void GuideGoal::OnDestroy() {
    // The hook is shared, so it is cleared only while this object owns it; one set by another
    // owner stays.
    if (Engine::UI::EventCamera::clickHookOwner() == this)
        Engine::UI::EventCamera::ClearClickHook();
}

// Compares the clicked object itself with each button's object, so a click reported for a child
// does not count as the button.
bool GuideGoal::IsListButton(const Engine::SceneObject* object) const {
    if (!object)
        return false;
    for (const auto& ref : m_buttonList)
        if (const Engine::UI::Button* button = ref.Get(); button && button->sceneObject() == object)
            return true;
    return false;
}

// Entries are split by ';' and their fields by ','. For example "1;3,2005" gives the first button
// type 1 and the second type 3 with NPC 2005.
void GuideGoal::OpenButtonList(const std::string& value) {
    const std::vector<std::string_view> entries = SplitCell(value, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i >= m_buttonList.size()) {
            // The first button is the template for further ones; without it no button can be made
            // and the loop ends.
            Engine::UI::Button* first = m_buttonList.empty() ? nullptr : m_buttonList.front().Get();
            if (!first)
                break;
            Engine::Transform* at = first->transform();
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*first->sceneObject(), at->parent());
            copy->set_layer(first->sceneObject()->layer());
            copy->transform()->set_localScale(at->localScale());
            copy->transform()->set_localPosition(at->localPosition());
            Engine::UI::Button* made = copy->GetComponent<Engine::UI::Button>();
            // The copy must start without the first button's handlers, or one click would run both
            // actions.
            made->ClearOnClick();
            m_buttonList.emplace_back(made);
        }
        if (UIButtonListBackGround* back = m_backGround.Get()) {
            // Allows 80 units per button: 2 give 160, 3 give 240, 4 give 320. Other counts leave
            // the height alone.
            if (m_buttonList.size() == 4)
                back->SetHeight(320);
            else if (m_buttonList.size() == 3)
                back->SetHeight(240);
            else if (m_buttonList.size() == 2)
                back->SetHeight(160);
        }
        Engine::UI::Button* button = m_buttonList[i].Get();
        if (!button)
            continue;
        if (m_actions.size() < m_buttonList.size())
            m_actions.resize(m_buttonList.size());
        const std::vector<std::string_view> parts = SplitCell(entries[i], ',');
        const int type = IntOr0(parts[0]);
        // Besides dropping unknown types, this keeps the later index into kTexts within 1 to 5.
        if (type < 1 || type > 5)
            continue;
        if (type == 3 || type == 4) {
            // There is one NPC id per type, not per button, so a later entry of the same type
            // replaces the earlier id. The handlers read it at the click.
            const std::int32_t npc = parts.size() > 1 ? IntOr0(parts[1]) : 0;
            (type == 3 ? m_equipNpcId : m_npcId) = npc;
        }
        // Pairs of type and click handle for this button. On a second run with the same row the
        // type is found and only the caption is set again.
        auto& had = m_actions[i];
        const bool added = std::any_of(had.begin(), had.end(),
                                       [type](const std::pair<int, int>& a) { return a.first == type; });
        if (!added) {
            // Types 3 and 4 need this object's NPC ids, so their handlers go through a Ref and do
            // nothing once the object is gone. The other actions are static and need no object.
            const Engine::Ref<GuideGoal> self(this);
            std::function<void()> action;
            switch (type) {
                case 1:
                    action = &GuideGoal::OpenChallengeBossUI;
                    break;
                case 2:
                    action = &GuideGoal::OpenGoldEquipGiftUI;
                    break;
                case 3:
                    action = [self] {
                        if (GuideGoal* goal = self.Get())
                            goal->OpenEquipCompomdUI();
                    };
                    break;
                case 4:
                    action = [self] {
                        if (GuideGoal* goal = self.Get())
                            goal->OpenUnknowBlackHallUI();
                    };
                    break;
                default:
                    action = &GuideGoal::OpenFindDragonUI;
                    break;
            }
            had.emplace_back(type, button->AddOnClick(std::move(action)));
        }
        // Indexed by type; slot 0 is a filler, as types start at 1.
        static constexpr int kTexts[] = {0, 300400001, 304505049, 304505050, 70214, 5500002};
        std::string caption = GameHelpers::Language(kTexts[type]);
        // The black hall's entry says only "go" with the system's word: it names the NPC it goes to
        // after it, as the other entries name their goal.
        if (type == 4)
            if (const NpcDef* npc = NpcDefManagerInstance::instance().GetDataByID(m_npcId))
                caption += npc->m_name;
        if (auto* text = button->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true))
            text->set_text(caption);
    }
    // Clicks on the list's own buttons pass and keep the hook. The first click elsewhere removes
    // it and closes the panel; giving this as owner lets OnDestroy recognise it.
    Engine::UI::EventCamera::SetClickHook(
        [self = Engine::Ref<GuideGoal>(this)](Engine::SceneObject* clicked) {
            GuideGoal* goal = self.Get();
            if (goal && goal->IsListButton(clicked))
                return;
            Engine::UI::EventCamera::ClearClickHook();
            UIManager::instance().CloseUIPopState<UIGuideGoal>(ePanelShowStyle::Nomal);
        },
        this);
}

void GuideGoal::OpenChallengeBossUI() {
    TaskEquipButtonList::OpenChallengeBossUI();
}

void GuideGoal::OpenGoldEquipGiftUI() {
    TaskEquipButtonList::OpenGoldEquipGiftUI();
}

void GuideGoal::OpenEquipCompomdUI() {
    // Uses the id from the last type 3 entry read, or 0 when that entry named no NPC.
    GameHelpers::GotoNPC(m_equipNpcId);
}

void GuideGoal::OpenUnknowBlackHallUI() {
    GameHelpers::GotoNPC(m_npcId);
}

void GuideGoal::OpenFindDragonUI() {
    // The UI state is cleared before the lottery window opens, so that the clearing does not
    // affect the new window.
    UIManager::instance().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    UIManager::instance().OpenUI<UINewLottery>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

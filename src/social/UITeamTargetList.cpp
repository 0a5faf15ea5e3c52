/*
 * Splits the target table into four categories, shows one at a time and stores the clicked target
 * in TeamManager. OnStart wires the tabs, builds the lists and only then draws; later enables just
 * redraw. ShowTeamTargetList reuses the rows in m_curObjList and gives each a callback to
 * OnRowClick, which updates the mark, m_curTargetNode and the stored target together, with 0 for
 * no choice.
 */
#include "social/UITeamTargetList.h"

#include "config/tables/GuildTeamChat.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "social/TeamManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UITeamTargetNode> UITeamTargetNode::s_class =
    Engine::ClassInfo<UITeamTargetNode>("UITeamTargetNode")
        .Field("m_nameLabel", &UITeamTargetNode::m_nameLabel)
        .Field("btnTeamTargetSelect", &UITeamTargetNode::btnTeamTargetSelect)
        .Field("btnSelected", &UITeamTargetNode::btnSelected);
const Engine::ClassInfo<UITeamTargetList> UITeamTargetList::s_class =
    Engine::ClassInfo<UITeamTargetList>("UITeamTargetList")
        .Field("m_BtnBoss", &UITeamTargetList::m_BtnBoss)
        .Field("m_BtnActivity", &UITeamTargetList::m_BtnActivity)
        .Field("m_BtnTask", &UITeamTargetList::m_BtnTask)
        .Field("m_BtnOther", &UITeamTargetList::m_BtnOther)
        .Field("m_gridTf", &UITeamTargetList::m_gridTf)
        .Field("m_TargetItem", &UITeamTargetList::m_TargetItem);

void UITeamTargetNode::Init(const std::string& targetName, std::int32_t ID, std::function<void()> callback) {
    m_TargetID = ID;
    if (Engine::UI::Label* label = m_nameLabel.Get())
        label->set_text(targetName);
    // Rows are reused, so this assignment also drops the callback of the target shown before.
    if (Engine::SceneObject* button = btnTeamTargetSelect.Get())
        Engine::UI::EventListener::Get(button)->onClick = [callback =
                                                               std::move(callback)](Engine::SceneObject*) {
            if (callback)
                callback();
        };
}

void UITeamTargetNode::setShowTeamTargetSelect(bool bShow) {
    UICommonMethod::SetActive(btnSelected.Get(), bShow);
}

// Returns the mark's new state. A row without a mark returns false, which OnRowClick takes as a
// cleared choice.
bool UITeamTargetNode::ChangeShowTeamTargetSelect() {
    Engine::SceneObject* mark = btnSelected.Get();
    if (!mark)
        return false;
    mark->set_active(!mark->active());
    return mark->active();
}

void UITeamTargetList::OnStart() {
    // The template only serves for copying; the rows made from it are switched on as they are
    // drawn.
    UICommonMethod::SetActive(m_TargetItem.Get(), false);
    const auto bind = [](const Engine::Ref<Engine::UI::Toggle>& tab, std::function<void()> action) {
        if (Engine::UI::Toggle* t = tab.Get())
            Engine::UI::EventListener::Get(t->sceneObject())->onClick =
                [action = std::move(action)](Engine::SceneObject*) { action(); };
    };
    bind(m_BtnBoss, [this] { BossCallBack(); });
    bind(m_BtnActivity, [this] { ActivityCallBack(); });
    bind(m_BtnTask, [this] { TaskCallBack(); });
    bind(m_BtnOther, [this] { OtherCallBack(); });
    initTeamTargetList();
    // Set after the lists are built, because OnEnable may only draw from filled lists.
    m_built = true;
    initShowTeamTarget();
}

void UITeamTargetList::OnEnable() {
    if (m_built)
        initShowTeamTarget();
}

// The lists hold pointers into the table, so its rows must stay in place while the lists are in
// use. Clearing first keeps a second call from doubling the entries.
void UITeamTargetList::initTeamTargetList() {
    m_BossTargetList.clear();
    m_ActivityTargetList.clear();
    m_TaskTargetList.clear();
    m_OtherTargetList.clear();
    for (const auto& [id, row] : TeamTargetDefManagerInstance::instance().data()) {
        switch (row.m_type) {
            case 1:
                m_BossTargetList.push_back(&row);
                break;
            case 2:
                m_ActivityTargetList.push_back(&row);
                break;
            case 3:
                m_TaskTargetList.push_back(&row);
                break;
            case 4:
                m_OtherTargetList.push_back(&row);
                break;
            // Rows of other types appear under no tab.
            default:
                break;
        }
    }
}

void UITeamTargetList::initShowTeamTarget() {
    const TeamTargetDef* row =
        TeamTargetDefManagerInstance::instance().GetDataByID(TeamManager::instance().GetTeamTarget());
    // A target of type 3 opens tab 3; type 7, or no row for the stored target, falls back to tab
    // 1.
    const int type = row && row->m_type >= 2 && row->m_type <= 4 ? row->m_type : 1;
    ShowTeamTargetList(type);
}

void UITeamTargetList::ShowTeamTargetList(int type) {
    // Guards the index type - 1 into the four lists below.
    if (type < 1 || type > 4)
        return;
    const Engine::Ref<Engine::UI::Toggle>* tabs[] = {&m_BtnBoss, &m_BtnActivity, &m_BtnTask, &m_BtnOther};
    for (int i = 0; i < 4; ++i)
        if (Engine::UI::Toggle* t = tabs[i]->Get())
            t->Set(i + 1 == type, false);
    const std::vector<const TeamTargetDef*>* lists[] = {&m_BossTargetList, &m_ActivityTargetList,
                                                        &m_TaskTargetList, &m_OtherTargetList};
    const std::vector<const TeamTargetDef*>& rows = *lists[type - 1];
    const std::int32_t cur = TeamManager::instance().GetTeamTarget();
    std::size_t i = 0;
    for (const TeamTargetDef* def : rows) {
        if (i >= m_curObjList.size()) {
            UITeamTargetNode* copy =
                m_TargetItem.Get() ? UICommonMethod::CreateNewComponent(m_TargetItem.Get()) : nullptr;
            if (!copy)
                break;
            m_curObjList.emplace_back(copy);
        }
        UITeamTargetNode* node = m_curObjList[i].Get();
        ++i;
        if (!node)
            continue;
        // A reused row may still carry the mark of another category.
        node->setShowTeamTargetSelect(false);
        const std::int32_t id = def->m_id;
        // The callback holds a Ref and looks the row up on each click, so a row destroyed
        // meanwhile is ignored.
        Engine::Ref<UITeamTargetNode> ref(node);
        node->Init(def->m_name.c_str(), id, [this, ref, id] {
            if (UITeamTargetNode* n = ref.Get())
                OnRowClick(n, id);
        });
        // A stored target of 0 means no choice and marks no row.
        if (cur > 0 && cur == id) {
            m_curTargetNode = node;
            node->setShowTeamTargetSelect(true);
        }
        if (Engine::SceneObject* grid = m_gridTf.Get())
            node->transform()->SetParent(grid->transform(), false);
        node->transform()->set_localScale({1, 1, 1});
        node->transform()->set_localPosition({0, 0, 0});
        node->sceneObject()->set_active(true);
    }
    // i is the number of rows filled: with 6 rows made and 4 targets, rows 4 and 5 are hidden.
    for (std::size_t k = i; k < m_curObjList.size(); ++k)
        UICommonMethod::SetActive(m_curObjList[k].Get(), false);
    if (Engine::SceneObject* grid = m_gridTf.Get())
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>())
            layout->Reposition();
}

// With target 12 marked, a click on 15 clears 12's mark and stores 15; a second click on 15 clears
// its mark and stores 0.
void UITeamTargetList::OnRowClick(UITeamTargetNode* node, std::int32_t id) {
    // The remembered row may since have been redrawn for another category; its mark is then
    // already off and this changes nothing.
    if (UITeamTargetNode* current = m_curTargetNode.Get(); current && current != node)
        current->setShowTeamTargetSelect(false);
    if (node->ChangeShowTeamTargetSelect()) {
        m_curTargetNode = node;
        TeamManager::instance().SetTeamTarget(id);
    } else {
        m_curTargetNode = nullptr;
        TeamManager::instance().SetTeamTarget(0);
    }
}

/*
 * Lists the functions that are not open yet, with a line on when each one opens. Both a finished
 * layout load and a later Show of the window raise YuGaoShow, and the panel answers by collecting
 * the ids again and refilling its cells. Each cell looks up its own row by id and turns the
 * opening rule into label text. The panel hears the event only between its OnCreate and OnDestroy,
 * which is why the load callback raises it once more.
 */
#include "ui/hud/UIYuGao.h"

#include <algorithm>
#include <charconv>

#include "config/tables/TasksGuide.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIYuGao> UIYuGao::s_class = Engine::ClassInfo<UIYuGao>("UIYuGao");
const Engine::ClassInfo<YuGaoItemCell> YuGaoItemCell::s_class =
    Engine::ClassInfo<YuGaoItemCell>("YuGaoItemCell")
        .Field("m_name", &YuGaoItemCell::m_name)
        .Field("m_des", &YuGaoItemCell::m_des)
        .Field("m_timeDes", &YuGaoItemCell::m_timeDes)
        .Field("m_time", &YuGaoItemCell::m_time);
const Engine::ClassInfo<YuGaoSystemPanel> YuGaoSystemPanel::s_class =
    Engine::ClassInfo<YuGaoSystemPanel>("YuGaoSystemPanel")
        .Field("m_grid", &YuGaoSystemPanel::m_grid)
        .Field("m_srcoll", &YuGaoSystemPanel::m_srcoll)
        .Field("m_list", &YuGaoSystemPanel::m_list)
        .Method("OnClickClose", &YuGaoSystemPanel::OnClickClose);

void UIYuGao::OnStart() {
    LoadLayout(ResName, ResName, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::YuGaoShow);
    });
}

void UIYuGao::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::YuGaoShow);
}

void YuGaoItemCell::Init(std::int32_t id) {
    m_id = id;
    // Cells left over from a longer list were hidden by the panel, so a reused cell has to be
    // switched on again.
    sceneObject()->set_active(true);
    const PrevueDef* row = PrevueDefManagerInstance::instance().GetDataByID(id);
    if (!row)
        return;
    UICommonMethod::SetLabel(m_name.Get(), row->m_name);
    UICommonMethod::SetLabel(m_des.Get(), row->m_description);
    ShowLbl(row->m_openDay);
}

// The rule is two numbers split by a comma, merges first and days second. A merge count other than
// 0 wins and the days are ignored: "2,0" speaks of 2 merges, "0,5" of day 5.
void YuGaoItemCell::ShowLbl(const std::string& openDay) {
    const auto comma = openDay.find(',');
    int merges = 0;
    int days = 0;
    // The comma test comes first because the pointers below are built from its position.
    // from_chars skips no blanks, so "0, 5" counts as unreadable, while characters after the
    // second number are ignored.
    const bool ok =
        comma != std::string::npos &&
        std::from_chars(openDay.data(), openDay.data() + comma, merges).ec == std::errc{} &&
        std::from_chars(openDay.data() + comma + 1, openDay.data() + openDay.size(), days).ec == std::errc{};
    if (!ok) {
        // A row without its two numbers says nothing about its opening.
        UICommonMethod::SetLabel(m_timeDes.Get(), "");
        UICommonMethod::SetLabel(m_time.Get(), "");
        return;
    }
    if (merges != 0) {
        UICommonMethod::SetLabel(m_timeDes.Get(), Format(GameHelpers::Language(8878613), merges));
        UICommonMethod::SetLabel(m_time.Get(), "");
        return;
    }
    UICommonMethod::SetLabel(m_timeDes.Get(), Format(GameHelpers::Language(1011422), days));
    // For day 5 with the server open 2 days, 2 are left and the number is formatted into the text.
    // At 3 open days 1 is left, which has a text of its own.
    const std::int64_t left = std::int64_t{days} - GameHelpers::GetServerOpenDays() - 1;
    UICommonMethod::SetLabel(m_time.Get(), left == 1 ? GameHelpers::Language(8878612)
                                                     : Format(GameHelpers::Language(303000007), left));
}

void YuGaoSystemPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::YuGaoShow, this, &YuGaoSystemPanel::Show);
    m_subscribed = true;
}

void YuGaoSystemPanel::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::YuGaoShow, this, &YuGaoSystemPanel::Show);
    m_subscribed = false;
}

void YuGaoSystemPanel::Show() {
    m_ids.clear();
    for (const auto& e : PrevueDefManagerInstance::instance().data())
        if (!GameHelpers::CheckSystemisOpen(std::string(e.second.m_openDay)))
            m_ids.push_back(e.second.m_iD);
    // Puts the entries in id order, whatever order the table hands them out in.
    std::stable_sort(m_ids.begin(), m_ids.end());
    // An empty list offers no first cell to pass on, so it stays empty and no entry is shown.
    if (!m_list.empty()) {
        YuGaoItemCell* first = m_list.front().Get();
        if (first)
            GameHelpers::Constitute(m_list, static_cast<int>(m_ids.size()), first,
                                    first->transform()->parent(), true);
    }
    // Walks the cells rather than the ids, so surplus cells get hidden: with 3 ids and 5 cells,
    // the first three are filled and the last two switched off.
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        YuGaoItemCell* cell = m_list[i].Get();
        if (!cell)
            continue;
        if (i < m_ids.size())
            cell->Init(m_ids[i]);
        else
            cell->sceneObject()->set_active(false);
    }
    // Comes after the loop, so that the grid arranges the final set of visible cells before the
    // view returns to its start.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    if (Engine::UI::ScrollView* view = m_srcoll.Get())
        view->ResetPosition();
}

void YuGaoSystemPanel::OnClickClose() {
    UIManager::instance().CloseUI<UIYuGao>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

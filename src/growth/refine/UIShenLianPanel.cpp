/*
 * Loads the refining window's layout and switches between its three tabs. UIShenLianPanel finds
 * the UIShenLianWnd inside the loaded layout and passes it either a waiting command or the default
 * first tab. A command that comes too early is kept in m_command and replayed by
 * InstantiateComplete. UIShenLianWnd shows one tab at a time and ties three red dots to its marks
 * for as long as it exists.
 */
#include "growth/refine/UIShenLianPanel.h"

#include "growth/ZRedDotGrowthReminders.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

const Engine::ClassInfo<UIShenLianWnd> UIShenLianWnd::s_class =
    Engine::ClassInfo<UIShenLianWnd>("UIShenLianWnd")
        .Field("m_01Mask", &UIShenLianWnd::m_01Mask)
        .Field("m_02Mask", &UIShenLianWnd::m_02Mask)
        .Field("m_03Mask", &UIShenLianWnd::m_03Mask)
        .Field("m_01ShenLian", &UIShenLianWnd::m_01ShenLian)
        .Field("m_02ChuangTianGuan", &UIShenLianWnd::m_02ChuangTianGuan)
        .Field("m_03ShenWangDian", &UIShenLianWnd::m_03ShenWangDian)
        .Field("m_01ShenLianRed", &UIShenLianWnd::m_01ShenLianRed)
        .Field("m_02ChuangTianGuanRed", &UIShenLianWnd::m_02ChuangTianGuanRed)
        .Field("m_03ShenWangDianRed", &UIShenLianWnd::m_03ShenWangDianRed)
        .Method("OnClickShenLian", &UIShenLianWnd::OnClickShenLian)
        .Method("OnClickChuangTianGuan", &UIShenLianWnd::OnClickChuangTianGuan)
        .Method("OnClickShenWangDian", &UIShenLianWnd::OnClickShenWangDian)
        .Method("OnClose", &UIShenLianWnd::OnClose);

const Engine::ClassInfo<UIShenLianPanel> UIShenLianPanel::s_class =
    Engine::ClassInfo<UIShenLianPanel>("UIShenLianPanel");

namespace {

using RedDot::ZRedDotEnum;

using WidgetSet::Show;

// Builds the callback that a red dot uses to switch its mark. It holds a Ref instead of the raw
// pointer, so a call after the window is gone does nothing; the member pointer lets one function
// serve the three marks.
std::function<void(bool)> Mark(UIShenLianWnd* wnd, Engine::Ref<Engine::SceneObject> UIShenLianWnd::*mark) {
    Engine::Ref<UIShenLianWnd> self(wnd);
    return [self, mark](bool show) {
        if (UIShenLianWnd* w = self.Get())
            Show(w->*mark, show);
    };
}

// The same keys that OnCreate registers. OnEnable refreshes and OnDestroy removes by this list, so
// a new tab dot has to be added in both places.
constexpr ZRedDotEnum kTabDots[] = {ZRedDotEnum::ShenLianSL, ZRedDotEnum::ShenLianCTG,
                                    ZRedDotEnum::ShenLianSWD};

}  // namespace

// --- the window ---

void UIShenLianPanel::OnStart() {
    // The layout may finish loading after the panel has been closed; the Ref then yields null and
    // the result is dropped.
    Engine::Ref<UIShenLianPanel> self(this);
    LoadLayout(Name, ResName, [self](bool ok, Engine::SceneObject* obj) {
        if (UIShenLianPanel* panel = self.Get())
            panel->InstantiateComplete(ok, obj);
    });
}

void UIShenLianPanel::InstantiateComplete(bool b, Engine::SceneObject* obj) {
    if (!b || !obj)
        return;
    m_shenLianWnd = Engine::Ref<UIShenLianWnd>(obj->GetComponentInChildren<UIShenLianWnd>(true));
    if (m_command.empty()) {
        if (UIShenLianWnd* wnd = m_shenLianWnd.Get())
            wnd->OnClickShenLian();
        return;
    }
    const std::string command = m_command;
    SetCommand(command);
    // Cleared after the call because SetCommand stores the command in m_command again.
    m_command.clear();
}

void UIShenLianPanel::SetCommand(const std::string& command) {
    UIPanelBase::SetCommand(command);
    m_command = command;
    UIShenLianWnd* wnd = m_shenLianWnd.Get();
    if (!wnd)
        return;
    // Command numbers are not tab numbers: "1" opens tab 2, "2" opens tab 3 and "3" opens tab 1.
    // Other text leaves the tabs as they are.
    if (command == "1")
        wnd->OnClickChuangTianGuan();
    else if (command == "2")
        wnd->OnClickShenWangDian();
    else if (command == "3")
        wnd->OnClickShenLian();
}

// --- the tab shell ---

void UIShenLianWnd::OnCreate() {
    // The dots are registered at creation so that the keys exist when OnEnable asks for their
    // update.
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotShenLianSL>(ZRedDotEnum::ShenLianSL,
                                                                Mark(this, &UIShenLianWnd::m_01ShenLianRed)),
                    this);
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotShenLianCTG>(
                        ZRedDotEnum::ShenLianCTG, Mark(this, &UIShenLianWnd::m_02ChuangTianGuanRed)),
                    this);
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotShenLianSWD>(
                        ZRedDotEnum::ShenLianSWD, Mark(this, &UIShenLianWnd::m_03ShenWangDianRed)),
                    this);
}

// The marks are worked out again at each showing, since bag, copy data and time may have changed
// while the window was hidden.
void UIShenLianWnd::OnEnable() {
    for (const ZRedDotEnum key : kTabDots)
        RedDot::ZRedDotMgr::instance().UpdateRedDot(key);
}

void UIShenLianWnd::OnDestroy() {
    for (const ZRedDotEnum key : kTabDots)
        RedDot::ZRedDotMgr::instance().RemoveRedDot(key);
}

// Each mask and page compares its own number with the chosen one, so a single call both hides the
// old tab and shows the new one.
void UIShenLianWnd::Tab(int which) {
    Show(m_01Mask, which == 1);
    Show(m_02Mask, which == 2);
    Show(m_03Mask, which == 3);
    Show(m_01ShenLian, which == 1);
    Show(m_02ChuangTianGuan, which == 2);
    Show(m_03ShenWangDian, which == 3);
}

void UIShenLianWnd::OnClickShenLian() {
    Tab(1);
}

void UIShenLianWnd::OnClickChuangTianGuan() {
    Tab(2);
}

void UIShenLianWnd::OnClickShenWangDian() {
    Tab(3);
}

void UIShenLianWnd::OnClose() {
    UIManager::instance().CloseUI<UIShenLianPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

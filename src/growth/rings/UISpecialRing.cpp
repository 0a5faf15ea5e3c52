/*
 * Runs the special ring window: a panel that loads the layout, and the layout's component that
 * fills a column of ring buttons and shows the chosen ring's page. Control passes mostly through
 * UIEM events: SpecialRingWnd leads to Show, which rebuilds the buttons and then raises
 * SpecialRingListBtn to select a ring and SpecialRingListBtnRedRef to refresh the marks. The
 * shared state, such as the current ring, the levels and the red flags, lives in
 * UISpecialRingDataMgr. Buttons are matched to rings by position, so the buttons must be built
 * before a ring is selected or marked.
 */
#include "growth/rings/UISpecialRing.h"

#include <functional>
#include <string_view>

#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/rings/SpecialRingItem.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"

const Engine::ClassInfo<UISpecialRing> UISpecialRing::s_class =
    Engine::ClassInfo<UISpecialRing>("UISpecialRing");
const Engine::ClassInfo<UISpecialRingWindow> UISpecialRingWindow::s_class =
    Engine::ClassInfo<UISpecialRingWindow>("UISpecialRingWindow");

namespace {

using UICommon::UICommonMethod;

// Accepts a null object and returns null for it or for a path that isn't found, so lookups can be
// chained without a check at each step.
Engine::SceneObject* Child(Engine::SceneObject* obj, std::string_view path) {
    Engine::Transform* t = obj ? obj->transform()->Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

// --- the window ---

void UISpecialRing::OnStart() {
    Engine::Ref<UISpecialRing> self(this);
    // The callback holds a Ref instead of a bare this and raises the event only if the load
    // succeeded and the Ref still yields the panel.
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::SpecialRingWnd, false);
    });
}

void UISpecialRing::SetCommand(const std::string& command) {
    // The flag is set before the event because Show reads it to decide how the ring is chosen. Any
    // command other than these two clears it.
    UISpecialRingDataMgr::instance().set_IsCommand(command == "5" || command == "6");
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingWnd, false);
}

void UISpecialRing::Hide() {
    UIPanelBase::Hide();
    // The template arguments are spelled out because the bare {} for the empty function gives the
    // compiler no type to deduce.
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
    // Clearing the flag lets the next Show go back to picking a ring by its red mark.
    UISpecialRingDataMgr::instance().set_IsCommand(false);
}

// --- the layout's component ---

void UISpecialRingWindow::OnCreate() {
    Engine::Transform* t = transform();
    // A path missing from the layout gives an empty Ref, not a failure at this point.
    auto object = [t](std::string_view path) {
        Engine::Transform* found = t->Find(path);
        return Engine::Ref<Engine::SceneObject>(found ? found->sceneObject() : nullptr);
    };
    m_CloseBtn = object("PanelFrame/BtnClose");
    if (Engine::Transform* grid = t->Find("LeftBtnScrollView/LeftBtnGrid"))
        m_LeftBtnGrid = Engine::Ref<Engine::UI::Grid>(grid->sceneObject()->GetComponent<Engine::UI::Grid>());
    m_BtnItem = object("BtnItem");
    m_SpecialRingItem = object("SpecialRingItem");
    m_UISpecialRingLvUp = object("UISpecialRingLvUp");
}

void UISpecialRingWindow::OnEnable() {
    // Before OnStart has run, the event handlers are not yet registered; OnStart raises the first
    // SpecialRingWnd itself.
    if (!m_started)
        return;
    // A level-up page left open from the last visit is closed, so the window comes back on the
    // ring page.
    if (Engine::SceneObject* page = m_UISpecialRingLvUp.Get(); page && page->active())
        page->set_active(false);
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingWnd, false);
}

void UISpecialRingWindow::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_CloseBtn.Get(), [this](Engine::SceneObject*) { CloseWnd(); });
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::SpecialRingWnd, this, &UISpecialRingWindow::Show);
    hub.AddEvent(UIEventEnum::SpecialRingLvUpShow, this, &UISpecialRingWindow::LvUpOnClickShow);
    hub.AddEvent(UIEventEnum::SpecialRingListBtn, this, &UISpecialRingWindow::LeftBtnOnClick);
    hub.AddEvent(UIEventEnum::SpecialRingListBtnRedRef, this, &UISpecialRingWindow::SetLeftBtnRedRef);
    // Set once the handlers are in place; OnEnable and OnDestroy both rely on it.
    m_started = true;
    if (Engine::SceneObject* page = m_UISpecialRingLvUp.Get())
        page->set_active(false);
    // Must come after the AddEvent calls, as Show is reached through this event.
    hub.OnEvent(UIEventEnum::SpecialRingWnd, false);
}

void UISpecialRingWindow::OnDestroy() {
    // Without OnStart there are no registrations to undo. Otherwise each AddEvent there needs its
    // matching RemoveEvent here, since the hub was given this object's pointer.
    if (!m_started)
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::SpecialRingWnd, this, &UISpecialRingWindow::Show);
    hub.RemoveEvent(UIEventEnum::SpecialRingLvUpShow, this, &UISpecialRingWindow::LvUpOnClickShow);
    hub.RemoveEvent(UIEventEnum::SpecialRingListBtn, this, &UISpecialRingWindow::LeftBtnOnClick);
    hub.RemoveEvent(UIEventEnum::SpecialRingListBtnRedRef, this, &UISpecialRingWindow::SetLeftBtnRedRef);
}

void UISpecialRingWindow::Show(bool activated) {
    UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    if (mgr.IsCommand()) {
        mgr.GetCommandId();
    } else {
        // Takes the first red ring in the dictionary's order: with flags 1 false, 2 true, 3 true,
        // ring 2 becomes current. With no red ring, the current id stays as it was.
        for (const auto& [id, red] : mgr.SpecialRingRed)
            if (red) {
                mgr.set_CurSpecialRingId(id);
                break;
            }
    }
    if (activated)
        if (ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_jihuo", 1)) {
            Engine::Transform* t = effect->sceneObject()->transform();
            if (Engine::SceneObject* infos = Child(m_SpecialRingItem.Get(), "SpecialRingInfos"))
                t->SetParent(infos->transform(), false);
            // Position and scale are relative to the parent, so they are reset after SetParent to
            // put the effect at the parent's origin at normal size.
            t->set_localPosition({0, 0, 0});
            t->set_localScale({1, 1, 1});
            effect->AutoRemoveByLoopOnce();
        }
    // The buttons come first because the two events below look them up in the grid and in
    // m_ListBtn.
    SetLeftBtn();
    // No button is passed, so LeftBtnOnClick finds it from the ring id. The explicit types keep
    // nullptr from being deduced as its own type.
    UIEM::instance().OnEvent<std::int32_t, Engine::SceneObject*>(UIEventEnum::SpecialRingListBtn,
                                                                 mgr.CurSpecialRingId(), nullptr);
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingListBtnRedRef);
}

void UISpecialRingWindow::SetLeftBtn() {
    const UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    GameHelpers::Constitute(m_ListBtn, static_cast<int>(mgr.SpecialRingDefDic.size()), m_BtnItem.Get(),
                            grid ? grid->transform() : nullptr, true);
    std::size_t i = 0;
    for (const auto& [id, row] : mgr.SpecialRingDefDic) {
        if (i >= m_ListBtn.size())
            break;
        // The index advances before the skip below, so a missing button or row doesn't shift later
        // rings onto the wrong button.
        Engine::SceneObject* button = m_ListBtn[i++].Get();
        if (!button || !row)
            continue;
        if (Engine::SceneObject* label = Child(button, "Label"))
            UICommonMethod::SetLabel(label->GetComponent<Engine::UI::Label>(),
                                     GameHelpers::Language(row->m_name));
        if (Engine::SceneObject* icon = Child(button, "bg/BtnIcon"))
            if (Engine::UI::Sprite* sprite = icon->GetComponent<Engine::UI::Sprite>()) {
                // At the layout's size beside the ring's name, not the picture's own over it.
                sprite->set_spriteName(std::string(std::string_view(row->m_button_icon)));
            }
        // The click handler outlives this loop pass, so it captures its own copy of the id.
        const std::int32_t ringId = id;
        UICommonMethod::SetUiEventListenerClick(button, [ringId](Engine::SceneObject* clicked) {
            UIEM::instance().OnEvent<std::int32_t, Engine::SceneObject*>(UIEventEnum::SpecialRingListBtn,
                                                                         ringId, clicked);
        });
    }
    if (grid)
        grid->Reposition();
}

// Finds a button by counting the ring's place in SpecialRingInfoDic. With entries 3, 7 and 9, ring
// 7 gives place 1 and so the grid's second child. An unknown ring, a missing grid or too few
// children gives null.
Engine::SceneObject* UISpecialRingWindow::GetObjFollowId(std::int32_t ringId) const {
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    if (!grid)
        return nullptr;
    int p = 0;
    for (const auto& [id, info] : UISpecialRingDataMgr::instance().SpecialRingInfoDic) {
        if (id == ringId) {
            Engine::Transform* child =
                p < grid->transform()->childCount() ? grid->transform()->GetChild(p) : nullptr;
            return child ? child->sceneObject() : nullptr;
        }
        ++p;
    }
    return nullptr;
}

// Serves both a real click, which brings its button, and Show, which passes null. The ring page is
// initialised even when no button is found.
void UISpecialRingWindow::LeftBtnOnClick(std::int32_t ringId, Engine::SceneObject* button) {
    if (!button)
        button = GetObjFollowId(ringId);
    SetLeftBtnState(button);
    if (Engine::SceneObject* page = m_SpecialRingItem.Get())
        if (SpecialRingItem* item = page->GetComponent<SpecialRingItem>())
            item->Init(ringId);
}

void UISpecialRingWindow::SetLeftBtnState(Engine::SceneObject* button) {
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    if (!grid)
        return;
    GameHelpers& helpers = GameHelpers::instance();
    // Every button is first set back to the unselected look, so at most one stays highlighted
    // whichever was selected before. A null button leaves none highlighted.
    for (int i = grid->transform()->childCount() - 1; i >= 0; --i) {
        Engine::SceneObject* child = grid->transform()->GetChild(i)->sceneObject();
        UICommonMethod::SetActive(Child(child, "SelectSprite"), false);
        if (Engine::SceneObject* label = Child(child, "Label"))
            if (Engine::UI::Label* l = label->GetComponent<Engine::UI::Label>())
                l->set_color(helpers.LeftDarkColor);
    }
    if (!button)
        return;
    UICommonMethod::SetActive(Child(button, "SelectSprite"), true);
    if (Engine::SceneObject* label = Child(button, "Label"))
        if (Engine::UI::Label* l = label->GetComponent<Engine::UI::Label>())
            l->set_color(helpers.LeftBrightColor);
}

void UISpecialRingWindow::SetLeftBtnRedRef() {
    const UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    if (!grid)
        return;
    int i = 0;
    for (const auto& [id, row] : mgr.SpecialRingDefDic) {
        Engine::Transform* child =
            i < grid->transform()->childCount() ? grid->transform()->GetChild(i) : nullptr;
        // Advanced before the skip, to keep the child index in step with the dictionary.
        ++i;
        if (!child)
            continue;
        // Find gives a pointer, and a ring with no entry counts as not red, so its mark is hidden.
        const bool* red = mgr.SpecialRingRed.Find(id);
        UICommonMethod::SetActive(Child(child->sceneObject(), "Red"), red && *red);
    }
    // Icon colours are refreshed along with the marks, so raising SpecialRingListBtnRedRef updates
    // both.
    SetBtnColor();
}

void UISpecialRingWindow::SetBtnColor() {
    const UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    int i = 0;
    for (const auto& [id, info] : mgr.SpecialRingInfoDic) {
        if (static_cast<std::size_t>(i) >= m_ListBtn.size())
            break;
        Engine::SceneObject* button = m_ListBtn[static_cast<std::size_t>(i++)].Get();
        Engine::SceneObject* icon = Child(button, "bg/BtnIcon");
        UISpriteEx* sprite = icon ? icon->GetComponent<UISpriteEx>() : nullptr;
        if (!sprite)
            continue;
        // Level 0 greys the icon; any other level restores it. After an activation raises the
        // level from 0 to 1, the refresh that Show triggers brings back the normal colours.
        if (info.Level() != 0) {
            sprite->SetNormal();
            sprite->RefreshPanel(icon);
        } else {
            sprite->SetGray();
        }
    }
}

void UISpecialRingWindow::LvUpOnClickShow(bool show, std::int32_t ringId) {
    Engine::SceneObject* page = m_UISpecialRingLvUp.Get();
    if (!page)
        return;
    page->set_active(show);
    // The ring id matters only when showing; hiding leaves the page's contents as they are.
    if (show)
        if (UISpecialRingLvUp* lvUp = page->GetComponent<UISpecialRingLvUp>())
            lvUp->Init(ringId);
}

void UISpecialRingWindow::CloseWnd() {
    // Closes through the manager by the panel's type, UISpecialRing, not by this component.
    UIManager::instance().CloseUIPopState<UISpecialRing>(ePanelShowStyle::Nomal);
}

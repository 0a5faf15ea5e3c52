/*
 * Runs the handbook's pages: it switches between achievements, medals, weapon souls and suits, and
 * draws the suit page as a column of buttons beside either the overview or one suit's pieces. Suit
 * data is read from UIEquipHandbookDataMgr at each redraw, which EquipSuitWnd triggers. Clicks on
 * a suit travel as EquipSuitListBtn and come back to LeftBtnOnClick, so a list button and an
 * overview row share one path. Buttons, rows and cells are pooled and refilled. What OnCreate
 * subscribes and registers, OnDestroy has to undo.
 */
#include "equip/suits/UIEquipHandbookWindow.h"

#include <algorithm>
#include <string>

#include "config/tables/Enhancement.h"
#include "core/Hooks.h"
#include "equip/EquipHooks.h"
#include "equip/ZRedDotEquipReminders.h"
#include "equip/suits/UIEquipHandbook.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "growth/medal/MedalWindow.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_320xx.pb.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

using UICommon::UICommonMethod;

Hooks::Hook<void()>& EquipHooks::AchievementsArrived() {
    // Built on the first call, so code that uses the hook during static initialisation finds it
    // ready whatever the order of the source files.
    static Hooks::Hook<void()> hook;
    return hook;
}

const Engine::ClassInfo<EquipSuitItem> EquipSuitItem::s_class =
    Engine::ClassInfo<EquipSuitItem>("EquipSuitItem");
const Engine::ClassInfo<EquipItemInfosUI> EquipItemInfosUI::s_class =
    Engine::ClassInfo<EquipItemInfosUI>("EquipItemInfosUI");
// The members registered here are not looked up in OnCreate, unlike the other widget references,
// which it finds by path.
const Engine::ClassInfo<UIEquipHandbookWindow> UIEquipHandbookWindow::s_class =
    Engine::ClassInfo<UIEquipHandbookWindow>("UIEquipHandbookWindow")
        .Field("taoZhuangTrans", &UIEquipHandbookWindow::taoZhuangTrans)
        .Field("chengjiuTrans", &UIEquipHandbookWindow::chengjiuTrans)
        .Field("medalTrans", &UIEquipHandbookWindow::medalTrans)
        .Field("hunWuTrans", &UIEquipHandbookWindow::hunWuTrans)
        .Field("achievementPoint", &UIEquipHandbookWindow::achievementPoint)
        .Field("mObjHunWuBtn", &UIEquipHandbookWindow::mObjHunWuBtn)
        .Field("mObjHunWuRedDot", &UIEquipHandbookWindow::mObjHunWuRedDot);

namespace {

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

Engine::Ref<Engine::SceneObject> FindObj(Engine::SceneObject* root, std::string_view path) {
    // A missing root gives an empty reference. The helpers below accept null in turn, so a widget
    // absent from the layout leaves only its own part undrawn.
    return Engine::Ref<Engine::SceneObject>(root ? UICommonMethod::FindGameObject(root, path) : nullptr);
}

template <class T>
Engine::Ref<T> Find(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<T>(root ? UICommonMethod::FindComponent<T>(root, path) : nullptr);
}

void Active(Engine::SceneObject* obj, bool on) {
    // Compares with the object's own flag first, so repeated redraws do not switch an object to
    // the state it already has.
    if (obj && obj->active() != on)
        obj->set_active(on);
}

void Click(Engine::SceneObject* obj, std::function<void()> action) {
    // Assigns the handler rather than adding one, so a pooled entry that is bound again at each
    // redraw answers a click once, with its latest action.
    if (obj)
        Engine::UI::EventListener::Get(obj)->onClick = [action = std::move(action)](Engine::SceneObject*) {
            action();
        };
}

// Exactly `count` active entries, clones of the template made as needed.
void Pool(std::vector<Engine::Ref<Engine::SceneObject>>& list, int count, Engine::SceneObject* templ,
          Engine::Transform* parent) {
    // Entries beyond the count are hidden, not destroyed: going from 5 rows to 3 leaves entries 3
    // and 4 inactive for later use. Callers still check the list's size and each reference before
    // filling.
    GameHelpers::Constitute(list, count, templ, parent, false);
    for (std::size_t i = 0; i < list.size(); ++i)
        Active(list[i].Get(), static_cast<int>(i) < count);
}

template <class T>
void Pool(std::vector<Engine::Ref<T>>& list, int count, T* templ, Engine::Transform* parent) {
    GameHelpers::Constitute(list, count, templ, parent, false);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* c = list[i].Get())
            Active(c->sceneObject(), static_cast<int>(i) < count);
}

// A line of the overview or a row: name and value, or name, min and max.
bool AttributeText(const std::string& line, std::string& text) {
    // Splits at each comma: "Health,500" gives two parts and "Attack,100,150" three. The name
    // itself must hold no comma, or a two-part line would be taken for one with min and max. With
    // any other number of parts the result is false and `text` stays as it was.
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = line.find(',', at);
        parts.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    if (parts.size() == 2)
        text = Format(GameHelpers::Language(300003003), parts[0], parts[1]);
    else if (parts.size() == 3)
        text = Format(GameHelpers::Language(300003004), parts[0], parts[1], parts[2]);
    else
        return false;
    return true;
}

// Suits that can be activated, then those collecting, then the activated; by id within each.
int StateRank(std::int32_t state) {
    if (state == static_cast<std::int32_t>(EquipSuitState::CanActivate))
        return 0;
    if (state == static_cast<std::int32_t>(EquipSuitState::Select))
        return 1;
    // Any state other than the two above sorts with the activated suits.
    return 2;
}

}  // namespace

// --- suit row ---

void EquipSuitItem::OnCreate() {
    Lookup();
}

void EquipSuitItem::Lookup() {
    // Called from OnCreate and again from InitData, so the widgets are found whichever of the two
    // runs first; the flag keeps the search and the click binding to one time.
    if (m_looked)
        return;
    m_looked = true;
    Engine::SceneObject* root = sceneObject();
    m_EquipIcon = Find<Engine::UI::Sprite>(root, "EquipIcon");
    m_EquipQuality = Find<Engine::UI::Sprite>(root, "EquipIcon/EquipQuality");
    m_SuitName = Find<Engine::UI::Label>(root, "SuitName");
    m_CollectNum = Find<Engine::UI::Label>(root, "CollectNum");
    m_ActivateBtn = FindObj(root, "ActivateBtn");
    m_HaveActivate = FindObj(root, "HaveActivate");
    m_AttributeInfos = Find<Engine::UI::Label>(root, "AttributeInfos");
    m_Red = FindObj(root, "Red");
    Click(m_ActivateBtn.Get(), [this] { ActivateBtnOnClick(); });
    Click(root, [this] { EquitSuitBtnClick(); });
}

namespace {

// Every line a suit gives, one under another.
std::string SuitAttributeLines(const EquipCollectionDef& def) {
    std::vector<std::string> lines;
    UIEquipHandbookDataMgr::instance().GetSuitEquipAttribute(def.m_attributes_points, lines);
    std::string text;
    for (const std::string& line : lines) {
        std::string shown;
        // A line that does not split into two or three parts is left out, and since the break is
        // added only before a further shown line, it leaves no blank row.
        if (!AttributeText(line, shown))
            continue;
        if (!text.empty())
            text += "\n";
        text += shown;
    }
    return text;
}

}  // namespace

void EquipSuitItem::InitData(std::shared_ptr<EquipSuitInfos> suit) {
    Lookup();
    // Shares the record with the manager, so the row's data stays alive even after a newer record
    // has replaced it in the maps.
    CurEquipSuitInfos = std::move(suit);
    SetInfos();
}

void EquipSuitItem::SetInfos() {
    const EquipSuitInfos* suit = CurEquipSuitInfos.get();
    // The definition supplies the icon, name and attributes, so nothing is drawn without it. Suits
    // from the visible map have one, because SetMyEquipSuitData checks for it.
    if (!suit || !suit->m_Def)
        return;
    const EquipCollectionDef& def = *suit->m_Def;
    GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetSprite(m_EquipIcon.Get(), def.m_icon);
    UICommonMethod::SetSprite(m_EquipQuality.Get(), helpers.GetQualityIconName(def.m_quality));
    UICommonMethod::SetLabel(m_SuitName.Get(), GameHelpers::Language(def.m_name));
    UICommonMethod::SetLabel(m_CollectNum.Get(), Format(GameHelpers::Language(300003005), suit->m_HaveCollect,
                                                        suit->m_NeedCollsct));
    // The state picks one of three looks: the piece count while collecting, the button with its
    // red dot when the suit can be activated, or the activated mark. State 1, for example, hides
    // the count and shows button and dot.
    const auto state = static_cast<EquipSuitState>(suit->m_State);
    if (Engine::UI::Label* count = m_CollectNum.Get())
        Active(count->sceneObject(), state == EquipSuitState::Select);
    Active(m_ActivateBtn.Get(), state == EquipSuitState::CanActivate);
    Active(m_HaveActivate.Get(), state == EquipSuitState::HaveActivate);
    Active(m_Red.Get(), state == EquipSuitState::CanActivate);
    UICommonMethod::SetLabel(m_AttributeInfos.Get(), SuitAttributeLines(def));
}

void EquipSuitItem::ActivateBtnOnClick() {
    if (!CurEquipSuitInfos)
        return;
    ProtoNetWorkMessage::c2gs_equip_suit_activate request;
    // Only asks the server. The row keeps its look until the reply has updated the manager and
    // caused a redraw.
    request.set_id(CurEquipSuitInfos->m_Id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_suit_activate);
}

void EquipSuitItem::EquitSuitBtnClick() {
    // The row does not know its button in the left list, so it sends null and LeftBtnOnClick finds
    // the button by suit id.
    if (CurEquipSuitInfos)
        UIEM::instance().OnEvent<std::int32_t, Engine::SceneObject*>(UIEventEnum::EquipSuitListBtn,
                                                                     CurEquipSuitInfos->m_Id, nullptr);
}

// --- piece cell ---

void EquipItemInfosUI::OnCreate() {
    Lookup();
}

void EquipItemInfosUI::Lookup() {
    // Same pattern as the suit row: the first of OnCreate and InitData does the search.
    if (m_looked)
        return;
    m_looked = true;
    Engine::SceneObject* root = sceneObject();
    m_EquipIcon = Find<Engine::UI::Sprite>(root, "EquipIcon");
    m_EquipQuality = Find<Engine::UI::Sprite>(root, "EquipIcon/EquipQuality");
    m_BlackSprite = FindObj(root, "EquipIcon/BlackSprite");
    m_EquipName = Find<Engine::UI::Label>(root, "EquipName");
    m_TipsLabel = Find<Engine::UI::Label>(root, "TipsLabel");
    m_TipsSprite = Find<Engine::UI::Sprite>(root, "TipsSprite");
    Click(root, [this] { BtnOnClick(); });
}

void EquipItemInfosUI::InitData(const SuitEquipInfo& piece) {
    Lookup();
    // The id and flag are copied and the item is built from the id alone, so the cell keeps no
    // pointer into the suit's piece map.
    m_pieceId = piece.m_Id;
    m_collected = piece.m_HaveSelect;
    CurItem = std::make_shared<Item>(piece.m_Id);
    SetInfos();
}

void EquipItemInfosUI::SetInfos() {
    if (!CurItem)
        return;
    UICommonMethod::SetSprite(m_EquipIcon.Get(), CurItem->Icon());
    UICommonMethod::SetSprite(m_EquipQuality.Get(),
                              GameHelpers::instance().GetQualityIconName(CurItem->Quality()));
    UICommonMethod::SetLabel(m_EquipName.Get(), CurItem->Name());
    // The dark cover lies over pieces not yet collected, and the finish mark below follows the
    // same flag.
    Active(m_BlackSprite.Get(), !m_collected);
    UICommonMethod::SetSprite(m_TipsSprite.Get(), m_collected ? str_Finish : str_UnFinish);
    UICommonMethod::SetLabel(m_TipsLabel.Get(), GameHelpers::Language(304101002));
}

void EquipItemInfosUI::BtnOnClick() {
    if (!CurItem)
        return;
    // Opening the tips panel can yield null, in which case the click does nothing.
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(static_cast<eShowGoodTipsType>(m_showType), CurItem, true);
}

// --- the window ---

void UIEquipHandbookWindow::OnCreate() {
    // The paths are relative to this window's root and have to match the layout; a renamed node
    // gives an empty reference, not an error.
    Engine::SceneObject* root = sceneObject();
    m_CloseBtn = FindObj(root, "PanelFrame/BtnClose");
    mObjAchievementBtn = FindObj(root, "BtnGrid/achievementbtn");
    mObjxuanZhangBtn = FindObj(root, "BtnGrid/xunZhangbtn");
    mObjtaozhuangBtn = FindObj(root, "BtnGrid/taozhuangbtn");
    mObjBookRedDot = FindObj(root, "BtnGrid/taozhuangbtn/reddot");
    mObjAchievementRedDot = FindObj(root, "BtnGrid/achievementbtn/reddot");
    m_LeftBtnGrid = Find<Engine::UI::Grid>(root, "TaoZhuang/LeftBtnScrollView/LeftBtnGrid");
    // One of four templates, with m_AttributeInfos, m_EquipSuitItem and m_EquipItemInfos, that
    // Pool clones into the grids. It sits outside its grid, so it does not count among the grid's
    // children when GetObjFollowId goes by position.
    m_BtnItem = FindObj(root, "TaoZhuang/BtnItem");
    m_UICollectPandect = FindObj(root, "TaoZhuang/UICollectPandect");
    m_AttributeGrid = Find<Engine::UI::Grid>(root, "TaoZhuang/UICollectPandect/bottomTitle/AttributeGrid");
    m_AttributeInfos = FindObj(root, "TaoZhuang/UICollectPandect/bottomTitle/AttributeInfos");
    m_EquipSuitGrid =
        Find<Engine::UI::Grid>(root, "TaoZhuang/UICollectPandect/EquipSuitScrollView/EquipSuitGrid");
    m_EquipSuitItem = Find<EquipSuitItem>(root, "TaoZhuang/UICollectPandect/EquipSuitItem");
    m_UIEquipSuit = FindObj(root, "TaoZhuang/UIEquipSuit");
    m_EquipItemGrid = Find<Engine::UI::Grid>(root, "TaoZhuang/UIEquipSuit/EquipItemGrid");
    m_EquipItemInfos = Find<EquipItemInfosUI>(root, "TaoZhuang/UIEquipSuit/EquipItemInfos");
    m_SuitCollect = Find<Engine::UI::Label>(root, "TaoZhuang/UIEquipSuit/SuitInfo/Collect");
    m_SuitAttributes = Find<Engine::UI::Label>(root, "TaoZhuang/UIEquipSuit/SuitInfo/Attributes");

    UIEventManager& ui = UIEM::instance();
    // Each subscription here needs its counterpart in OnDestroy with the same event and method, or
    // the event manager would go on calling a destroyed window.
    ui.AddEvent(UIEventEnum::EquipHandBookShow, this, &UIEquipHandbookWindow::ShowTypeWindow);
    ui.AddEvent(UIEventEnum::MedalWnd, this, &UIEquipHandbookWindow::ShowXunZhang);
    ui.AddEvent(UIEventEnum::OnAchieveShowInfo, this, &UIEquipHandbookWindow::RefrshAchieve);
    ui.AddEvent(UIEventEnum::EquipSuitWnd, this, &UIEquipHandbookWindow::Show);
    ui.AddEvent(UIEventEnum::EquipSuitListBtn, this, &UIEquipHandbookWindow::LeftBtnOnClick);
    ui.AddEvent(UIEventEnum::EquipSuitListFirstBtn, this, &UIEquipHandbookWindow::LeftPandectOnClick);
    m_subscribed = true;

    Click(m_CloseBtn.Get(), [this] { CloseBtnOnClick(); });
    Click(mObjAchievementBtn.Get(), [this] { OnAchievementBtnClick(); });
    Click(mObjxuanZhangBtn.Get(), [this] { OnxunZhangBtnClick(); });
    Click(mObjHunWuBtn.Get(), [this] { OnHunWuBtnClick(); });
    Click(mObjtaozhuangBtn.Get(), [this] { OntaozhuangBtnClick(); });
    if (Engine::SceneObject* suitTab = mObjtaozhuangBtn.Get()) {
        m_premark = FindObj(suitTab, "mark");
        // The suit tab starts out marked. m_premark remembers the lit mark so that ChangeTabState
        // can switch it off.
        Active(m_premark.Get(), true);
    }

    Engine::Ref<UIEquipHandbookWindow> self(this);
    // Wraps a member function as a callback that goes through a reference, so a red-dot update
    // arriving after the window is gone does nothing.
    auto call = [self](void (UIEquipHandbookWindow::*show)(bool)) {
        return [self, show](bool on) {
            if (UIEquipHandbookWindow* window = self.Get())
                (window->*show)(on);
        };
    };
    // The achievements' and the weapon soul's reminders come by key, as those features registered them.
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    dots.InitRedDot(std::make_shared<RedDot::ZRedEquipHandbook>(
                        ZRedDotEnum::EquipHandbookFun, call(&UIEquipHandbookWindow::ShowHideBookRedDot)),
                    this);
    dots.InitRedDot(ZRedDotMgr::MakeReminder(ZRedDotEnum::ChengJiu,
                                             call(&UIEquipHandbookWindow::ShowHideAchievementRedDot)),
                    this);
    dots.InitRedDot(
        ZRedDotMgr::MakeReminder(ZRedDotEnum::WuHun, call(&UIEquipHandbookWindow::ShowHideWuHunRedDot)),
        this);
}

void UIEquipHandbookWindow::OnDestroy() {
    // Without a completed subscription there is nothing to undo, and clearing the flag makes a
    // second call harmless.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::EquipHandBookShow, this, &UIEquipHandbookWindow::ShowTypeWindow);
    ui.RemoveEvent(UIEventEnum::MedalWnd, this, &UIEquipHandbookWindow::ShowXunZhang);
    ui.RemoveEvent(UIEventEnum::OnAchieveShowInfo, this, &UIEquipHandbookWindow::RefrshAchieve);
    ui.RemoveEvent(UIEventEnum::EquipSuitWnd, this, &UIEquipHandbookWindow::Show);
    ui.RemoveEvent(UIEventEnum::EquipSuitListBtn, this, &UIEquipHandbookWindow::LeftBtnOnClick);
    ui.RemoveEvent(UIEventEnum::EquipSuitListFirstBtn, this, &UIEquipHandbookWindow::LeftPandectOnClick);
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    // These keys must stay the same as the three passed to InitRedDot in OnCreate.
    for (ZRedDotEnum key : {ZRedDotEnum::EquipHandbookFun, ZRedDotEnum::ChengJiu, ZRedDotEnum::WuHun})
        dots.RemoveRedDot(key);
}

void UIEquipHandbookWindow::OnStart() {
    // The reply comes back through OnAchieveShowInfo to RefrshAchieve, which fills the points
    // label and the record list.
    const ProtoNetWorkMessage::c2gs_get_achieve_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_achieve_info);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::WuHun);
    // Gives the medal page its first showing and hides it again. This also hides a page that an
    // earlier request had already opened, which is why type 2 is applied once more below.
    if (Engine::SceneObject* medal = medalTrans.Get()) {
        medal->set_active(true);
        medal->set_active(false);
    }
    // -1 stands for the achievement page. Types 3 and 4 are not repeated here, because the
    // switching above touches the medal page alone.
    if (wuHunMgr::instance().equipHandBookType == -1)
        OnAchievementBtnClick();
    else if (wuHunMgr::instance().equipHandBookType == 2)
        OnxunZhangBtnClick();  // asked for before the page's first showing above
}

void UIEquipHandbookWindow::OnEnable() {
    // SetLeftBtn may use up the waiting suit id while building the list, so with an id pending the
    // redraw is left to a later Show.
    if (UIEquipHandbookDataMgr::instance().m_needShowSuitId == 0)
        Show();
}

// --- tabs ---

void UIEquipHandbookWindow::ChangeTabState(Engine::SceneObject* button) {
    // The old mark goes off before the new one comes on, so clicking the tab already chosen still
    // ends with its mark lit.
    Active(m_premark.Get(), false);
    m_premark = button ? FindObj(button, "mark") : Engine::Ref<Engine::SceneObject>();
    Active(m_premark.Get(), true);
}

void UIEquipHandbookWindow::OnAchievementBtnClick() {
    // Records the choice in the shared page number; ShowTypeWindow has no case for -1, so a later
    // EquipHandBookShow leaves this page in place.
    wuHunMgr::instance().equipHandBookType = -1;
    Active(hunWuTrans.Get(), false);
    Active(taoZhuangTrans.Get(), false);
    Active(medalTrans.Get(), false);
    Active(chengjiuTrans.Get(), true);
    ChangeTabState(mObjAchievementBtn.Get());
}

void UIEquipHandbookWindow::OnxunZhangBtnClick() {
    Active(taoZhuangTrans.Get(), false);
    Active(chengjiuTrans.Get(), false);
    Active(medalTrans.Get(), true);
    Active(hunWuTrans.Get(), false);
    ChangeTabState(mObjxuanZhangBtn.Get());
}

void UIEquipHandbookWindow::ShowXunZhang() {
    OnxunZhangBtnClick();
}

void UIEquipHandbookWindow::OnHunWuBtnClick() {
    wuHunMgr& souls = wuHunMgr::instance();
    // While the feature is closed the current page and tab mark stay as they are, and the player
    // sees at most the tip. The check therefore comes before any page is switched.
    if (!souls.IsOpen()) {
        if (!souls.m_noOpenTips.empty())
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, souls.m_noOpenTips);
        return;
    }
    Active(hunWuTrans.Get(), true);
    Active(taoZhuangTrans.Get(), false);
    Active(chengjiuTrans.Get(), false);
    Active(medalTrans.Get(), false);
    ChangeTabState(mObjHunWuBtn.Get());
}

void UIEquipHandbookWindow::OntaozhuangBtnClick() {
    ChangeTabState(mObjtaozhuangBtn.Get());
    // Tests the whole parent chain, not just the page's own flag, so the other pages are hidden
    // whenever the suits are not really on screen.
    if (Engine::SceneObject* suits = taoZhuangTrans.Get(); suits && !suits->activeInHierarchy()) {
        Active(medalTrans.Get(), false);
        Active(chengjiuTrans.Get(), false);
        Active(hunWuTrans.Get(), false);
        Active(suits, true);
    }
    // Runs even if the page was already up, so a second click on the tab redraws it and returns
    // from a single suit to the overview.
    Show();
}

void UIEquipHandbookWindow::ShowTypeWindow() {
    // UIEquipHandbook::SetCommand writes this number just before it sends the event. Values other
    // than 2, 3 and 4 keep the current page.
    const std::int32_t type = wuHunMgr::instance().equipHandBookType;
    if (type == 4)
        OntaozhuangBtnClick();
    else if (type == 3)
        OnHunWuBtnClick();
    else if (type == 2)
        OnxunZhangBtnClick();
}

void UIEquipHandbookWindow::CloseBtnOnClick() {
    // Closes the UIEquipHandbook panel as a whole, not just this component inside it.
    UIManager::instance().CloseUI<UIEquipHandbook>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// --- achievement records and dots ---

void UIEquipHandbookWindow::RefrshAchieve(ProtoNetWorkMessage::gs2c_get_achieve_info reply) {
    UICommonMethod::SetLabel(achievementPoint.Get(), std::to_string(reply.achieve_point()));
    // Stored before the hook runs, so a handler that looks at the list finds the new records. The
    // medal page comes last and takes currentChengJiuId as it stands after the handlers.
    m_serverPushList.assign(reply.achieve_info().begin(), reply.achieve_info().end());
    EquipHooks::AchievementsArrived()();
    // Refreshes the medal page only while it is hidden, hence the argument that includes inactive
    // children in the search.
    if (Engine::SceneObject* medal = medalTrans.Get(); medal && !medal->activeInHierarchy())
        if (MedalWindow* page = medal->GetComponentInChildren<MedalWindow>(true))
            page->UpdateMedalInfo(ChengJiuManager::instance().currentChengJiuId);
}

void UIEquipHandbookWindow::ReportBottomDot(bool lit) {
    UIEM::instance().OnEvent<bool>(UIEventEnum::OnBottomChengJiuBtn, lit);
}

void UIEquipHandbookWindow::ShowHideBookRedDot(bool show) {
    Active(mObjBookRedDot.Get(), show);
    // The flag remembers this page's dot for the other two callbacks, as the bottom button has one
    // dot for several pages. If the suit dot goes out while wuhun is still set, the bottom dot is
    // reported lit.
    taozhuang = show;
    ReportBottomDot(show || chengjiu || wuhun);
}

void UIEquipHandbookWindow::ShowHideAchievementRedDot(bool show) {
    Active(mObjAchievementRedDot.Get(), show);
    chengjiu = show;
    ReportBottomDot(show || taozhuang || wuhun || ChengJiuManager::instance().isAllDone);
}

void UIEquipHandbookWindow::ShowHideWuHunRedDot(bool show) {
    Active(mObjHunWuRedDot.Get(), show);
    wuhun = show;
    ReportBottomDot(show || taozhuang || chengjiu);
}

// --- the suit tab ---

void UIEquipHandbookWindow::Show() {
    // Also draws the overview, or a suit waiting to be opened; SetAtribute then fills the summed
    // lines.
    SetLeftBtn();
    SetAtribute();
}

void UIEquipHandbookWindow::SetLeftBtn() {
    UIEquipHandbookDataMgr& suits = UIEquipHandbookDataMgr::instance();
    const auto& visible = suits.MyEquipSuitData();
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    // One entry more than there are suits: with 3 visible suits the list has 4 buttons, the
    // overview at 0 and the suits at 1 to 3 in map order. GetObjFollowId relies on this layout.
    Pool(m_ListBtn, static_cast<int>(visible.size()) + 1, m_BtnItem.Get(),
         grid ? grid->transform() : nullptr);
    if (m_ListBtn.empty())
        return;
    Engine::SceneObject* overview = m_ListBtn[0].Get();
    if (overview) {
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(overview, "Label"),
                                 GameHelpers::Language(304101005));
        Active(UICommonMethod::FindGameObject(overview, "OverTips"), false);
        Active(UICommonMethod::FindGameObject(overview, "Red"), suits.m_IsRed);
        Click(overview, [this, ref = m_ListBtn[0]] { LeftPandectOnClick(ref.Get()); });
    }
    // Each rebuild selects the overview. This must come before the loop, which may then open a
    // waiting suit in its place.
    LeftPandectOnClick(overview);
    std::size_t i = 1;
    for (const auto& [id, suit] : visible) {
        Engine::SceneObject* entry = i < m_ListBtn.size() ? m_ListBtn[i].Get() : nullptr;
        // Advanced before the skip below, so a suit without a usable button still keeps its place
        // and the later ones do not shift.
        ++i;
        if (!entry || !suit->m_Def)
            continue;
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(entry, "Label"),
                                 GameHelpers::Language(suit->m_Def->m_name));
        // The mark means complete, not activated: 6 pieces of 6 show it even if the suit has yet
        // to be activated.
        Active(UICommonMethod::FindGameObject(entry, "OverTips"), suit->m_HaveCollect >= suit->m_NeedCollsct);
        Active(UICommonMethod::FindGameObject(entry, "Red"), false);
        const std::int32_t suitId = suit->m_Id;
        Click(entry, [suitId, ref = Engine::Ref<Engine::SceneObject>(entry)] {
            UIEM::instance().OnEvent<std::int32_t, Engine::SceneObject*>(UIEventEnum::EquipSuitListBtn,
                                                                         suitId, ref.Get());
        });
        // A waiting suit is opened only when no visible suit can be activated; otherwise the
        // overview stays and the id is kept.
        if (!suits.m_IsRed && suits.m_needShowSuitId != 0 && suits.m_needShowSuitId == suitId) {
            // Cleared before the event, so a redraw set off by a handler does not open the suit
            // again. The event goes out in the middle of the loop over the visible suits, so its
            // handlers must not change that map.
            suits.m_needShowSuitId = 0;
            UIEM::instance().OnEvent<std::int32_t, Engine::SceneObject*>(UIEventEnum::EquipSuitListBtn,
                                                                         suitId, entry);
        }
    }
    if (grid)
        grid->Reposition();
}

void UIEquipHandbookWindow::SetAtribute() {
    const auto& lines = UIEquipHandbookDataMgr::instance().AllShowAttribute();
    Engine::UI::Grid* grid = m_AttributeGrid.Get();
    // The manager prepared these lines in its last rebuild; with none, every pooled entry is
    // hidden.
    Pool(m_ListAtr, static_cast<int>(lines.size()), m_AttributeInfos.Get(),
         grid ? grid->transform() : nullptr);
    for (std::size_t i = 0; i < lines.size() && i < m_ListAtr.size(); ++i) {
        std::string text;
        if (Engine::SceneObject* line = m_ListAtr[i].Get(); line && AttributeText(lines[i], text))
            UICommonMethod::SetLabel(line->GetComponent<Engine::UI::Label>(), text);
    }
    if (grid)
        grid->Reposition();
}

void UIEquipHandbookWindow::ShowPandect(bool show) {
    // Overview and single suit share the same space, so one is always switched against the other.
    Active(m_UICollectPandect.Get(), show);
    Active(m_UIEquipSuit.Get(), !show);
}

void UIEquipHandbookWindow::SetLeftBtnState(Engine::SceneObject* entry) {
    GameHelpers& helpers = GameHelpers::instance();
    // Every entry is reset before one is lit, so the previous selection need not be remembered,
    // and a null entry leaves none selected.
    for (const auto& ref : m_ListBtn)
        if (Engine::SceneObject* e = ref.Get()) {
            Active(UICommonMethod::FindGameObject(e, "SelectSprite"), false);
            if (Engine::UI::Label* label = UICommonMethod::FindComponent<Engine::UI::Label>(e, "Label"))
                label->set_color(helpers.LeftDarkColor);
        }
    if (!entry)
        return;
    Active(UICommonMethod::FindGameObject(entry, "SelectSprite"), true);
    if (Engine::UI::Label* label = UICommonMethod::FindComponent<Engine::UI::Label>(entry, "Label"))
        label->set_color(helpers.LeftBrightColor);
}

void UIEquipHandbookWindow::LeftPandectOnClick(Engine::SceneObject* entry) {
    ShowPandect(true);
    // A caller without a button at hand, such as an event carrying null, gets the first entry,
    // which is the overview.
    SetLeftBtnState(entry ? entry : (m_ListBtn.empty() ? nullptr : m_ListBtn[0].Get()));
    SetUICollectPandect();
}

void UIEquipHandbookWindow::SetUICollectPandect() {
    // Sorts a separate list of shared pointers, because the map's own order decides the places of
    // the left buttons.
    std::vector<std::shared_ptr<EquipSuitInfos>> rows;
    for (const auto& [id, suit] : UIEquipHandbookDataMgr::instance().MyEquipSuitData())
        rows.push_back(suit);
    // Suit 5 activated, suit 3 collecting and suit 9 ready to activate rank 2, 1 and 0, so they
    // are shown as 9, 3, 5. Ids are unique map keys, so no two rows tie.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int ra = StateRank(a->m_State);
        const int rb = StateRank(b->m_State);
        return ra != rb ? ra < rb : a->m_Id < b->m_Id;
    });
    Engine::UI::Grid* grid = m_EquipSuitGrid.Get();
    Pool(m_ListEquipSuitItem, static_cast<int>(rows.size()), m_EquipSuitItem.Get(),
         grid ? grid->transform() : nullptr);
    for (std::size_t i = 0; i < rows.size() && i < m_ListEquipSuitItem.size(); ++i)
        if (EquipSuitItem* row = m_ListEquipSuitItem[i].Get())
            row->InitData(rows[i]);
    if (grid)
        grid->Reposition();
}

Engine::SceneObject* UIEquipHandbookWindow::GetObjFollowId(std::int32_t suitId) const {
    // Starts at 1 because child 0 is the overview button; the second suit in the map is thus child
    // 2. This holds only while the grid's children keep the order in which SetLeftBtn filled them.
    int position = 1;
    for (const auto& [id, suit] : UIEquipHandbookDataMgr::instance().MyEquipSuitData()) {
        if (id == suitId) {
            Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
            if (!grid || position >= grid->transform()->childCount())
                return nullptr;
            Engine::Transform* child = grid->transform()->GetChild(position);
            return child ? child->sceneObject() : nullptr;
        }
        ++position;
    }
    return nullptr;
}

void UIEquipHandbookWindow::LeftBtnOnClick(std::int32_t suitId, Engine::SceneObject* entry) {
    ShowPandect(false);
    const std::shared_ptr<EquipSuitInfos>* suit =
        UIEquipHandbookDataMgr::instance().MyEquipSuitData().Find(suitId);
    if (!suit)
        return;
    // A click in the left list brings its own button; one on an overview row brings null and the
    // button is looked up by position.
    SetLeftBtnState(entry ? entry : GetObjFollowId(suitId));
    // Keeps the record as it was at the click. A newer one replaces the map's entry without
    // touching this one, until a suit is chosen again.
    CurEquipSuitInfos = *suit;
    SetUIEquipSuit();
}

void UIEquipHandbookWindow::SetUIEquipSuit() {
    if (!CurEquipSuitInfos)
        return;
    const auto& pieces = CurEquipSuitInfos->m_Data;
    Engine::UI::Grid* grid = m_EquipItemGrid.Get();
    // One cell for each distinct piece id, in the order the server sent them.
    Pool(m_ListEquipItemInfos, static_cast<int>(pieces.size()), m_EquipItemInfos.Get(),
         grid ? grid->transform() : nullptr);
    std::size_t i = 0;
    for (const auto& [id, piece] : pieces) {
        if (i < m_ListEquipItemInfos.size())
            if (EquipItemInfosUI* cell = m_ListEquipItemInfos[i].Get())
                cell->InitData(piece);
        // Counts pieces even where a cell is missing, so the others stay at their own places.
        ++i;
    }
    if (grid)
        grid->Reposition();
    // Under the pieces, what the suit gives once they are all collected, as its overview row says.
    if (const EquipCollectionDef* def = CurEquipSuitInfos->m_Def) {
        // The needed number comes from the suit's table entry, not from the number of cells drawn
        // above, so the two can differ.
        UICommonMethod::SetLabel(m_SuitCollect.Get(),
                                 Format(GameHelpers::Language(300003005), CurEquipSuitInfos->m_HaveCollect,
                                        CurEquipSuitInfos->m_NeedCollsct));
        UICommonMethod::SetLabel(m_SuitAttributes.Get(), SuitAttributeLines(*def));
    }
}

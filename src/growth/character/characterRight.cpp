/*
 * Switches the right half of the character window between its tabs, one at a time. A tab handler
 * checks that its feature is open where that applies, calls ClearState to hide what the last tab
 * showed, shows its own panel or a page fetched through LoadUI, and ends in Select, which colours
 * the caption and moves the check mark. ClearState has to come first, since it would hide the new
 * content again and grey its caption. Red dots arrive by two ways, callbacks given to ZRedDotMgr
 * and events of UIEM, and OnDestroy takes back the events and the dots registered in OnStart.
 */
#include "growth/character/characterRight.h"

#include <string>

#include "core/DebugHelper.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/character/characterAttributePanel.h"
#include "helpers/WidgetSet.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/MainCharacterSkills.h"

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

// Each string repeats the name of the member it is bound to, so a renamed member needs its string
// looked at as well. m_preCheckMark, m_SkillBtnReminder and m_hechengRedDot are left out because
// the code fills them itself: Select, OnCreate and BaEquipBtnCallBack.
const Engine::ClassInfo<characterRight> characterRight::s_class =
    Engine::ClassInfo<characterRight>("characterRight")
        .Field("m_attributePanel", &characterRight::m_attributePanel)
        .Field("m_characterLeftPanel", &characterRight::m_characterLeftPanel)
        .Field("m_wing", &characterRight::m_wing)
        .Field("skillPanel", &characterRight::skillPanel)
        .Field("m_skillTab", &characterRight::m_skillTab)
        .Field("fashionTab1", &characterRight::fashionTab1)
        .Field("fashionTab2", &characterRight::fashionTab2)
        .Field("m_tab1_check", &characterRight::m_tab1_check)
        .Field("m_tab2_check", &characterRight::m_tab2_check)
        .Field("m_attributeBtnValue", &characterRight::m_attributeBtnValue)
        .Field("m_titleBtnValue", &characterRight::m_titleBtnValue)
        .Field("m_birthBtnValue", &characterRight::m_birthBtnValue)
        .Field("m_skillBtnValue", &characterRight::m_skillBtnValue)
        .Field("m_tianFuBtnValue", &characterRight::m_tianFuBtnValue)
        .Field("m_baEquipBtnValue", &characterRight::m_baEquipBtnValue)
        .Field("m_fashionBtnValue", &characterRight::m_fashionBtnValue)
        .Field("m_attributeBtn", &characterRight::m_attributeBtn)
        .Field("m_titleBtn", &characterRight::m_titleBtn)
        .Field("m_birthBtn", &characterRight::m_birthBtn)
        .Field("m_tianFuBtn", &characterRight::m_tianFuBtn)
        .Field("m_baEquipBtn", &characterRight::m_baEquipBtn)
        .Field("m_fashionBtn", &characterRight::m_fashionBtn)
        .Field("m_skillBtn", &characterRight::m_skillBtn)
        .Field("attributeMark", &characterRight::attributeMark)
        .Field("titleMark", &characterRight::titleMark)
        .Field("birthMark", &characterRight::birthMark)
        .Field("skillMark", &characterRight::skillMark)
        .Field("tianFuMark", &characterRight::tianFuMark)
        .Field("baEquipMark", &characterRight::baEquipMark)
        .Field("fashionMark", &characterRight::fashionMark)
        .Field("m_bgLineR", &characterRight::m_bgLineR)
        .Field("m_rightTab", &characterRight::m_rightTab)
        .Field("m_rightLine", &characterRight::m_rightLine)
        .Field("m_scroll", &characterRight::m_scroll)
        .Field("m_WingRedDot", &characterRight::m_WingRedDot)
        .Field("m_RebirthRedDot", &characterRight::m_RebirthRedDot)
        .Field("m_tianFuReminderObj", &characterRight::m_tianFuReminderObj)
        .Field("m_baEquipRedDot", &characterRight::m_baEquipRedDot)
        .Method("AttributeBtnChangeCallBack", &characterRight::AttributeBtnChangeCallBack)
        .Method("TitleBtnCallBack", &characterRight::TitleBtnCallBack)
        .Method("RebirthBtnChangeCallBack", &characterRight::RebirthBtnChangeCallBack)
        .Method("SkillBtnClick", &characterRight::SkillBtnClick)
        .Method("TianFuBtnCallBack", &characterRight::TianFuBtnCallBack)
        .Method("BaEquipBtnCallBack", &characterRight::BaEquipBtnCallBack)
        .Method("FashionBtnCallBack", &characterRight::FashionBtnCallBack)
        .Method("WingBtnCallBack", &characterRight::WingBtnCallBack)
        .Method("OnClickTab1", &characterRight::OnClickTab1)
        .Method("OnClickTab2", &characterRight::OnClickTab2)
        .Method("OnClickClose", &characterRight::OnClickClose);

namespace {

using WidgetSet::SetActive;

// Takes channels from 0 to 255 and scales them to 0 to 1: kUnselected's 170 becomes about 0.67.
// Alpha is set to 1, so a label's own transparency is lost. An empty handle is skipped.
void Tint(const Engine::Ref<Engine::UI::Label>& label, const float (&rgb)[3]) {
    if (Engine::UI::Label* l = label.Get())
        l->set_color(Engine::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1));
}

// Moves the line to `x`, keeping its y and z.
void MoveLineX(Engine::SceneObject* line, float x) {
    Engine::Vector3 p = line->transform()->localPosition();
    p.x = x;
    line->transform()->set_localPosition(p);
}

}  // namespace

void characterRight::OnCreate() {
    // The skill dot is not a registered field; it is looked up as the button's child named
    // "Sprite". Without that child the handle stays empty and the callback below has no dot to
    // switch.
    if (Engine::SceneObject* skill = m_skillBtn.Get())
        if (Engine::Transform* dot = skill->transform()->Find("Sprite"))
            m_SkillBtnReminder = Engine::Ref<Engine::SceneObject>(dot->sceneObject());
    Engine::Ref<characterRight> self(this);
    // Never removed: the node outlives the window and its callback reads the dot through a handle.
    ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedDotSkill>(ZRedDotEnum::RoleSkill, [self](bool on) {
            if (characterRight* right = self.Get())
                SetActive(right->m_SkillBtnReminder, on);
        }));
    // The hub is given this object itself, so both subscriptions must be taken back in OnDestroy
    // with the same event and method.
    auto& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::ReBirthReminder, this, &characterRight::ReBirthReminder);
    hub.AddEvent(UIEventEnum::TianFu_Reminder, this, &characterRight::TianFuReminder);
}

void characterRight::OnStart() {
    // The callbacks keep a handle and not the bare pointer: a dot that changes after the window is
    // gone gets null from Get() and does nothing.
    Engine::Ref<characterRight> self(this);
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotWing>(ZRedDotEnum::Wing,
                                                          [self](bool on) {
                                                              if (characterRight* right = self.Get())
                                                                  SetActive(right->m_WingRedDot, on);
                                                          }),
                    this);
    // One state drives two dots, the one on the tab and the one inside the equipment page, which
    // is why the callback goes through SetBaEquipDots.
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotBaEquip>(ZRedDotEnum::BaEquip,
                                                             [self](bool on) {
                                                                 if (characterRight* right = self.Get())
                                                                     right->SetBaEquipDots(on);
                                                             }),
                    this);
}

void characterRight::OnEnable() {
    // Only these three are refreshed on opening; the Wing and BaEquip dots are refreshed by
    // ClearState at each tab change.
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    dots.UpdateRedDot(ZRedDotEnum::RebirthReminder);
    dots.UpdateRedDot(ZRedDotEnum::RoleSkill);
    dots.UpdateRedDot(ZRedDotEnum::TianFu);
    // The rebirth and talent tabs say on themselves the level that opens them.
    UnlockFunctionManager::WriteLockOnTab(m_birthBtn.Get(),
                                          UnlockFunctionManager::LockText(Function_Type::ZhuanSheng_Lv));
    UnlockFunctionManager::WriteLockOnTab(m_tianFuBtn.Get(),
                                          UnlockFunctionManager::LockText(Function_Type::TianFu));
    // The sheet is set back to the player's own data each time the half is enabled, whatever type
    // it held before.
    if (characterAttributePanel* sheet = m_attributePanel.Get())
        sheet->SetInfoType(eCharacterInfoType::Info_MySelf);
}

void characterRight::OnDestroy() {
    auto& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::ReBirthReminder, this, &characterRight::ReBirthReminder);
    hub.RemoveEvent(UIEventEnum::TianFu_Reminder, this, &characterRight::TianFuReminder);
    // Only the two dots registered with an owner in OnStart are removed; RoleSkill stays, as
    // OnCreate explains.
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    dots.RemoveRedDot(ZRedDotEnum::Wing);
    dots.RemoveRedDot(ZRedDotEnum::BaEquip);
}

void characterRight::ReBirthReminder(bool show) {
    SetActive(m_RebirthRedDot, show);
}

void characterRight::TianFuReminder(bool show) {
    SetActive(m_tianFuReminderObj, show);
}

// m_hechengRedDot is empty until the equipment page has been loaded, so until then only the tab's
// dot follows.
void characterRight::SetBaEquipDots(bool show) {
    SetActive(m_baEquipRedDot, show);
    SetActive(m_hechengRedDot, show);
}

// Compares the text of the names, not the pointers. Null also comes back for an unknown name and
// for a page whose load failed, and asking does not start a load.
CharacterPage* characterRight::LoadedPage(const std::string& name) const {
    for (const Loaded& loaded : m_pages)
        if (name == loaded.name)
            return loaded.page.get();
    return nullptr;
}

// The position counts only for the call that creates the page; later calls return the page where
// it stands. Null means the layout could not be loaded or instantiated, and callers still finish
// the tab change in that case.
CharacterPage* characterRight::LoadUI(Page which, Engine::Vector3 position) {
    Loaded& loaded = m_pages[which];
    if (loaded.page || loaded.tried)
        return loaded.page.get();
    // Set before the load, so a failure is remembered too: a missing layout is logged once and not
    // looked for at each click.
    loaded.tried = true;
    // The page's name serves twice, as the file name of the layout here and as the key for
    // CharacterPages::Create below.
    auto prefab = Engine::Resources::Load<Engine::Prefab>(std::string("UI/UIPrefab/") + loaded.name);
    if (!prefab) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  std::string("character page has no layout: ") + loaded.name, false);
        return nullptr;
    }
    // A page no feature has registered still shows its layout.
    std::unique_ptr<CharacterPage> page = CharacterPages::Create(loaded.name);
    if (!page)
        page = std::make_unique<CharacterPage>();
    // The parent window leaves its panel while the layout is added below it and joins again
    // afterwards. JoinPanel runs before the null check on obj, so the two calls stay paired even
    // when nothing was instantiated.
    Engine::Transform* window = transform()->parent();
    UIManager::LeavePanel(window);
    Engine::SceneObject* obj = prefab->Instantiate(transform());
    if (obj) {
        ++m_loads;
        obj->set_active(true);
        obj->transform()->set_localPosition(position);
        obj->transform()->set_localScale({1, 1, 1});
    }
    UIManager::JoinPanel(window);
    if (!obj)
        return nullptr;
    // The root is set before OnLoaded, so the page can reach its own nodes there. The page enters
    // m_pages only afterwards, so during OnLoaded LoadedPage still answers null for it.
    page->m_root = Engine::Ref<Engine::SceneObject>(obj);
    page->OnLoaded(CharacterPageHost{m_rightTab, m_rightLine, m_tab1_check, m_tab2_check, m_bgLineR});
    loaded.page = std::move(page);
    return loaded.page.get();
}

// Brings the half to a neutral state with no content shown and all captions grey. It leaves
// m_bgLineR and the check mark alone: Select moves the mark, and the handlers that load a page set
// the line themselves.
void characterRight::ClearState() {
    // Pages receive these two handles in OnLoaded and can change them, so each switch starts by
    // showing them again.
    SetActive(m_rightTab, true);
    SetActive(m_rightLine, true);
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    dots.UpdateRedDot(ZRedDotEnum::Wing);
    dots.UpdateRedDot(ZRedDotEnum::BaEquip);
    SetActive(m_characterLeftPanel, false);
    SetActive(m_wing, false);
    if (characterAttributePanel* sheet = m_attributePanel.Get())
        sheet->OnShow(false);
    SetActive(skillPanel, false);
    // Pages are hidden, not destroyed, so the next visit finds them loaded. Slots that were not
    // used yet, or failed, hold null and are passed over.
    for (const Loaded& loaded : m_pages)
        if (loaded.page)
            loaded.page->Hide();
    // All seven captions are greyed because the selected one is not remembered; Select colours the
    // new one right after.
    for (const LabelRef* label : {&m_attributeBtnValue, &m_titleBtnValue, &m_birthBtnValue, &m_skillBtnValue,
                                  &m_tianFuBtnValue, &m_baEquipBtnValue, &m_fashionBtnValue})
        Tint(*label, kUnselected);
    SetActive(m_skillTab, false);
    SetActive(fashionTab1, false);
    SetActive(fashionTab2, false);
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
}

// Must follow ClearState, which would turn the caption grey again.
void characterRight::Select(const LabelRef& label, const ObjRef& button, const ObjRef& mark) {
    Tint(label, kSelected);
    SetActive(button, true);
    // The old mark goes off before the new one comes on. When the same tab is clicked twice both
    // handles name one object, and the reverse order would leave it hidden.
    SetActive(m_preCheckMark, false);
    SetActive(mark, true);
    m_preCheckMark = mark;
}

void characterRight::AttributeBtnChangeCallBack() {
    ClearState();
    SetActive(m_characterLeftPanel, true);
    SetActive(m_wing, true);
    // The sheet is switched through its own OnShow, the counterpart of the OnShow(false) in
    // ClearState, and not by activating an object.
    if (characterAttributePanel* sheet = m_attributePanel.Get())
        sheet->OnShow(true);
    Select(m_attributeBtnValue, m_attributeBtn, attributeMark);
}

void characterRight::TitleBtnCallBack() {
    ClearState();
    // The player stands beside the titles, in what they wear: the page fills the right half only.
    SetActive(m_characterLeftPanel, true);
    if (CharacterPage* page = LoadUI(kTitlePage, {0, 0, 0}))
        page->Show();
    SetActive(m_bgLineR, false);
    Select(m_titleBtnValue, m_titleBtn, titleMark);
}

void characterRight::RebirthBtnChangeCallBack() {
    // A locked feature returns before ClearState, so the tab that was open stays untouched.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::ZhuanSheng_Lv, true))
        return;
    // Reached while the window stayed open: the tab drops its lock as it opens.
    UnlockFunctionManager::WriteLockOnTab(m_birthBtn.Get(), "");
    ClearState();
    // Read before LoadUI, which sets tried; read afterwards it would be false even on the first
    // visit.
    const bool first = !m_pages[kRebirthPage].tried;
    // Beside the tab bar, where the attribute page stands, not past the screen's edge.
    CharacterPage* page = LoadUI(kRebirthPage, {0, -8.4f, 0});
    // The dot was last refreshed before this page existed, so it is refreshed once more now that
    // the page is there to react.
    if (page && first)
        ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::RebirthReminder);
    if (page)
        page->Show();
    // Title, equipment and fashion hide this line and the talent tab moves it, so position and
    // visibility are both set on each visit.
    if (Engine::SceneObject* line = m_bgLineR.Get()) {
        MoveLineX(line, 219.3f);
        line->set_active(true);
    }
    Select(m_birthBtnValue, m_birthBtn, birthMark);
}

void characterRight::SkillBtnClick() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Skill_Fun, true))
        return;
    ClearState();
    SetActive(m_skillTab, true);
    SetActive(skillPanel, true);
    // The request carries no fields and goes out on each click, not only on the first.
    ProtoNetWorkMessage::c2gs_open_skill request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_skill);
    // Sent after skillPanel is switched on, so listeners below it are active when the choice of
    // the active skills arrives.
    UIEM::instance().OnEvent<SkillType>(UIEventEnum::SkillType_Click, SkillType::Actively);
    // The skills tab has no button of its own to raise.
    Select(m_skillBtnValue, ObjRef(), skillMark);
}

void characterRight::TianFuBtnCallBack() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::TianFu, true))
        return;
    UnlockFunctionManager::WriteLockOnTab(m_tianFuBtn.Get(), "");
    ClearState();
    // The talent page is as wide as the window: it stands left of the tab bar, over the equipment.
    if (CharacterPage* page = LoadUI(kTalentPage, {-280, 0, 0}))
        page->Show();
    if (Engine::SceneObject* line = m_bgLineR.Get()) {
        line->set_active(true);
        MoveLineX(line, 207);
    }
    Select(m_tianFuBtnValue, m_tianFuBtn, tianFuMark);
}

// Asks BaEquipMgr instead of UnlockFunctionManager whether the feature is open; as on the other
// locked tabs, a refusal changes nothing.
void characterRight::BaEquipBtnCallBack() {
    if (!BaEquipMgr::instance().isOpen(true))
        return;
    ClearState();
    const bool first = !m_pages[kBaEquipPage].tried;
    CharacterPage* page = LoadUI(kBaEquipPage, {0, 0, 0});
    // ClearState already refreshed this dot, but before the page's own dot was known. On the first
    // load the handle is fetched and the state sent again, so both dots agree from the start.
    if (page && first) {
        m_hechengRedDot = Engine::Ref<Engine::SceneObject>(page->HostedRedDot());
        ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::BaEquip);
    }
    if (page)
        page->Show();
    SetActive(m_bgLineR, false);
    Select(m_baEquipBtnValue, m_baEquipBtn, baEquipMark);
}

void characterRight::FashionBtnCallBack() {
    ClearState();
    CharacterPage* page = LoadUI(kFashionPage, {0, 0, 0});
    // The two sub-tabs belong to this half and not to the page, so they appear even when the page
    // failed to load. ClearState hides them for the other tabs.
    SetActive(fashionTab1, true);
    SetActive(fashionTab2, true);
    if (page)
        page->Show();
    SetActive(m_bgLineR, false);
    Select(m_fashionBtnValue, m_fashionBtn, fashionMark);
}

// Page_ only looks the page up and does not load it, so a click without a loaded fashion page is
// ignored.
void characterRight::OnClickTab1() {
    if (CharacterPage* page = Page_(kFashionPage))
        page->OnClickTab1();
}

void characterRight::OnClickTab2() {
    if (CharacterPage* page = Page_(kFashionPage))
        page->OnClickTab2();
}

// Closes the whole UIMainCharacter window, not just this half.
void characterRight::OnClickClose() {
    UIManager::instance().CloseUI<UIMainCharacter>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

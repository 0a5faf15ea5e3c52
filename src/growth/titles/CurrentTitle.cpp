/*
 * Runs the title page: it lists titles by category, shows the selected one and sends requests to
 * wear a title or take it off. Server data reaches it through UTitleData and the player data; hub
 * events then call back into the page to redraw. InitUI rebuilds the category lists, and InitModel
 * or ModelUpdate opens the first of them a frame later. SetMineTitleData draws the worn title and
 * then hands over to SeleceTitleItem, so a selection held in m_SelectID overrides it. One
 * count-down task at most runs for the page, and it stops when the selection has no expiry or the
 * page is destroyed.
 */
#include "growth/titles/CurrentTitle.h"

#include <string>

#include "config/TableHelper.h"
#include "config/TitleDefManager.h"
#include "core/AppEntry.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/titles/TitleItemPopList.h"
#include "growth/titles/UITitle.h"
#include "growth/titles/UTitleData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/Animator.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<CurrentTitle> CurrentTitle::s_class =
    Engine::ClassInfo<CurrentTitle>("CurrentTitle")
        .Field("m_tbTitleCategory", &CurrentTitle::m_tbTitleCategory)
        .Field("m_TitleItemPopList", &CurrentTitle::m_TitleItemPopList)
        .Field("m_CurAttribute", &CurrentTitle::m_CurAttribute)
        .Field("m_SetAttribute", &CurrentTitle::m_SetAttribute)
        .Field("m_CurGain", &CurrentTitle::m_CurGain)
        .Field("m_CurLabel", &CurrentTitle::m_CurLabel)
        .Field("m_UpBtn", &CurrentTitle::m_UpBtn)
        .Field("m_DownBtn", &CurrentTitle::m_DownBtn)
        .Field("m_CurIcon", &CurrentTitle::m_CurIcon)
        .Field("m_titleAnim", &CurrentTitle::m_titleAnim)
        .Field("m_myEquippedObj", &CurrentTitle::m_myEquippedObj)
        .Field("m_leftTime", &CurrentTitle::m_leftTime)
        .Field("m_line", &CurrentTitle::m_line)
        .Field("m_character", &CurrentTitle::m_character)
        .Method("UpBtnCallBack", &CurrentTitle::UpBtnCallBack)
        .Method("DownBtnCallBack", &CurrentTitle::DownBtnCallBack)
        .Method("Close", &CurrentTitle::Close);

namespace {

// An empty reference is skipped, so the callers below need no null checks of their own.
void SetActive(const Engine::Ref<Engine::SceneObject>& o, bool on) {
    if (Engine::SceneObject* obj = o.Get())
        obj->set_active(on);
}
// For widgets, whose scene object has to be fetched first. A Ref to a SceneObject matches both
// overloads, and the non-template one above wins.
template <class W>
void SetActive(const Engine::Ref<W>& w, bool on) {
    if (W* widget = w.Get())
        widget->sceneObject()->set_active(on);
}

// 0 means that no title is worn; SetMineTitleData branches on it.
std::int32_t WornTitle() {
    return GameGlobalData::instance().playerData().m_info.m_titleID;
}

// Passing 0 as the id takes the worn title off, as DownBtnCallBack does.
void Send(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_change_title request;
    request.set_title_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_title);
}

// The window can exist and still be hidden, so its visibility in the hierarchy is tested too.
bool CharacterWindowOpen() {
    auto* window = UIManager::instance().GetUI<UIMainCharacter>();
    return window && window->sceneObject()->activeInHierarchy();
}

}  // namespace

// The model event is subscribed here, apart from the three that OnStart adds, so a page that was
// created but never started already receives it.
void CurrentTitle::OnCreate() {
    UIEM::instance().AddEvent<>(UIEventEnum::MainPlayerPanelModelChange, this, nullptr,
                                [this] { ModelUpdate(); });
}

void CurrentTitle::OnStart() {
    UTitleData::instance().InitLocalTitles();
    // GetNewRefresh reads b_init to choose an unconditional build and never sets it, so the flag
    // must change after the call. Init follows the same order.
    if (!b_init) {
        GetNewRefresh();
        b_init = true;
    }
    // Drops the selection and closes the lists before the worn title is drawn by SetMineTitleData
    // below.
    Recaver();
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<std::int32_t>(UIEventEnum::SeleceTitleItem, this, nullptr,
                               [this](std::int32_t key) { SeleceTitleItem(key); });
    hub.AddEvent<>(UIEventEnum::UpdateMineTitle, this, nullptr, [this] { SetMineTitleData(); });
    hub.AddEvent<>(UIEventEnum::RefreshGetNewTitle, this, nullptr, [this] { GetNewRefresh(); });
    // Tells OnDestroy that the three subscriptions above exist and have to be removed.
    m_started = true;
    SetMineTitleData();
}

void CurrentTitle::OnEnable() {
    OnShow();
    if (Engine::SceneObject* c = m_character.Get())
        if (auto* animator = c->GetComponent<Engine::Animator>())
            animator->SetBool("show", true);
    // Replaces the list items with fresh copies, so the first category has to be opened again by
    // the routine started below.
    InitUI();
    SeleceTitleItem(m_SelectID);
    StartRoutine(InitModel());
}

void CurrentTitle::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<>(UIEventEnum::MainPlayerPanelModelChange, this, nullptr);
    if (m_started) {
        hub.RemoveEvent<std::int32_t>(UIEventEnum::SeleceTitleItem, this, nullptr);
        hub.RemoveEvent<>(UIEventEnum::UpdateMineTitle, this, nullptr);
        hub.RemoveEvent<>(UIEventEnum::RefreshGetNewTitle, this, nullptr);
    }
    // The task belongs to TimeTaskManager, so it must be removed explicitly when the page goes.
    StopCountDown();
}

void CurrentTitle::Init() {
    if (!b_init) {
        GetNewRefresh();
        b_init = true;
    }
}

// Throws the old category items away and clones the template once per category. ItemList is
// emptied before the early returns, so without a parent or a template it stays empty, and users of
// its front element must check for that.
void CurrentTitle::InitUI() {
    UTitleData& titles = UTitleData::instance();
    // A copy: the rebuild below must not see the manager change under it.
    const auto categories = titles.LocalTitleDic;
    titles.UpdateTotalAttributes();
    ItemList.clear();
    Engine::SceneObject* parent = m_tbTitleCategory.Get();
    TitleItemPopList* templ = m_TitleItemPopList.Get();
    if (!parent)
        return;
    // Walks backwards because immediate destruction shortens the child list; going forwards would
    // skip the child that slides into the freed index.
    Engine::Transform* t = parent->transform();
    for (int i = t->childCount() - 1; i >= 0; --i)
        Engine::DestroyNow(t->GetChild(i)->sceneObject());
    if (!templ)
        return;
    int i = 0;
    for (const auto& [key, ids] : categories) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*templ->sceneObject(), t);
        // SetRefreshLeft looks up "TitleItemPoplist_0" by this name, so the prefix and the
        // numbering from 0 must match there.
        copy->set_name("TitleItemPoplist_" + std::to_string(i));
        copy->transform()->set_localPosition(Engine::Vector3::Zero());
        copy->transform()->set_localScale(Engine::Vector3::One());
        copy->set_active(true);
        // Keys 0 and 1 have their own header texts; a category under another key gets an empty
        // header.
        const std::string header = key == 0   ? GameHelpers::Language(304001001)
                                   : key == 1 ? GameHelpers::Language(304001002)
                                              : std::string();
        if (auto* pop = copy->GetComponent<TitleItemPopList>()) {
            pop->SetData(header, ids);
            ItemList.emplace_back(pop);
        }
        ++i;
    }
}

// Before the first build the lists are made unconditionally. Afterwards a rebuild happens when
// isGetNew is set, and the flag is consumed, so repeating the event without new titles changes
// nothing.
void CurrentTitle::GetNewRefresh() {
    UTitleData& titles = UTitleData::instance();
    if (!b_init) {
        InitUI();
    } else if (titles.isGetNew) {
        InitUI();
        titles.isGetNew = false;
        // Rebuilt under the player's eyes: the first category opens again, as when the page opened.
        if (sceneObject()->activeInHierarchy())
            StartRoutine(InitModel());
    }
}

void CurrentTitle::SetGain(const TitleDef& row, std::int32_t key) {
    const std::string text = GameHelpers::Language(row.m_gain_text);
    std::string shown = text;
    // Both placeholders are tested first, since such a text would also pass the "{0}" test below.
    // With a value of 3 and a finish value of 10, "{0}/{1}" becomes "3/10", while a text with
    // "{0}" alone receives the 10. A text with neither is shown unchanged.
    if (text.find("{0}") != std::string::npos && text.find("{1}") != std::string::npos) {
        // A title the server does not report counts as no progress yet.
        const title_info* info = UTitleData::instance().HaveTitleList.Find(key);
        shown = Format(text, info ? info->value : 0, row.m_finish_value);
    } else if (text.find("{0}") != std::string::npos) {
        shown = Format(text, row.m_finish_value);
    }
    if (Engine::UI::Label* gain = m_CurGain.Get())
        gain->set_text(shown);
}

// Draws the state for the worn title, or the no-title label when the id is 0. The closing
// SeleceTitleItem call then redraws for the current selection, which may be a different title.
void CurrentTitle::SetMineTitleData() {
    const std::int32_t worn = WornTitle();
    if (worn != 0) {
        SetActive(m_CurAttribute, true);
        SetActive(m_CurLabel, false);
        SetActive(m_DownBtn, true);
        SetActive(m_CurGain, true);
        if (const TitleDef* row = TitleDefManagerInstance::instance().GetDataByID(worn)) {
            GameHelpers::SetTitleSprite(*row, m_CurIcon.Get(), m_titleAnim.Get(), true);
            if (Engine::UI::Sprite* icon = m_CurIcon.Get())
                icon->MakePixelPerfect();
            SetGain(*row, worn);
        }
    } else {
        if (Engine::UI::Label* label = m_CurLabel.Get()) {
            label->sceneObject()->set_active(true);
            label->set_text(GameHelpers::Language(900283));
        }
        SetActive(m_DownBtn, false);
        SetActive(m_CurAttribute, false);
        SetActive(m_CurGain, false);
    }
    SeleceTitleItem(m_SelectID);
}

void CurrentTitle::SeleceTitleItem(std::int32_t key) {
    // Key 0 means nothing is selected. The icon is hidden, while the buttons, texts, count-down
    // and m_SelectID stay as they were.
    if (key == 0) {
        SetActive(m_CurIcon, false);
        return;
    }
    SetActive(m_CurIcon, true);
    m_SelectID = key;
    SetActive(m_CurAttribute, true);
    SetActive(m_CurLabel, false);
    SetActive(m_CurGain, true);
    if (const TitleDef* row = TitleDefManagerInstance::instance().GetDataByID(key)) {
        GameHelpers::SetTitleSprite(*row, m_CurIcon.Get(), m_titleAnim.Get(), true);
        // Labels beyond the decoded parts are blanked so that no line of the previous title
        // remains: with two parts and four labels, the last two become empty. Parts beyond the
        // label count are not shown.
        const std::vector<std::string> parts = TableHelper::NormalDecode(row->m_attribute);
        for (std::size_t i = 0; i < m_SetAttribute.size(); ++i)
            if (Engine::UI::Label* line = m_SetAttribute[i].Get())
                line->set_text(i < parts.size() ? parts[i] : std::string());
        SetGain(*row, key);
    }
    UTitleData& titles = UTitleData::instance();
    // Titles found in HaveTitleList can offer a button; others fall through to the end, where
    // buttons, worn mark and count-down are all switched off.
    if (const title_info* e = titles.HaveTitleList.Find(key)) {
        bool checkWorn = true;
        // A value of -1 offers wearing without looking at the state. With any other value the
        // state must be 1; otherwise both buttons stay hidden and the worn check is skipped.
        if (e->value == -1) {
            SetActive(m_UpBtn, true);
            SetActive(m_DownBtn, false);
            SetActive(m_myEquippedObj, false);
        } else {
            SetActive(m_DownBtn, false);
            SetActive(m_myEquippedObj, false);
            if (e->state == 1) {
                SetActive(m_UpBtn, true);
            } else {
                SetActive(m_UpBtn, false);
                checkWorn = false;
            }
        }
        // The worn title swaps the wear button for the take-off button and shows the mark. With
        // value -1 and key 7 worn, selecting 7 ends with m_UpBtn hidden and m_DownBtn shown.
        if (checkWorn && WornTitle() == key) {
            SetActive(m_UpBtn, false);
            SetActive(m_DownBtn, true);
            SetActive(m_myEquippedObj, true);
        }
        if (e->expire_time != 0) {
            // Stored before the timer check because CountDown reads it afresh on each run. Moving
            // from one expiring title to another therefore keeps the running task and just changes
            // its end time.
            titles.m_counDownTime = e->expire_time;
            if (!countDownTimer) {
                Engine::Ref<CurrentTitle> self(this);
                countDownTimer = TimeTaskManager::instance().AddTask(
                    [self](const std::any&) {
                        if (CurrentTitle* page = self.Get())
                            page->CountDown();
                    },
                    0, 1, {});
            }
        } else {
            StopCountDown();
            SetActive(m_leftTime, false);
        }
        return;
    }
    SetActive(m_DownBtn, false);
    SetActive(m_UpBtn, false);
    SetActive(m_myEquippedObj, false);
    SetActive(m_leftTime, false);
    StopCountDown();
}

// May be called when nothing runs. Resetting the pointer is what lets SeleceTitleItem start a new
// task later.
void CurrentTitle::StopCountDown() {
    if (countDownTimer) {
        TimeTaskManager::instance().RemoveTask(countDownTimer);
        countDownTimer.reset();
    }
}

void CurrentTitle::CountDown() {
    const std::string text = GameHelpers::countdown(UTitleData::instance().m_counDownTime);
    // The end is recognised by comparing the helper's text with language entry 100501004, so the
    // two must keep using the same string.
    if (text == GameHelpers::Language(100501004)) {
        StopCountDown();
        SetActive(m_leftTime, false);
        return;
    }
    if (Engine::UI::Label* left = m_leftTime.Get()) {
        // Selecting an expiring title does not show this label; it appears here, once there is a
        // text for it.
        if (!left->sceneObject()->activeInHierarchy())
            left->sceneObject()->set_active(true);
        left->set_text(text);
    }
}

void CurrentTitle::OnShow() {
    UTitleData::instance().ReqTitleData();
    SetMineTitleData();
    sceneObject()->set_active(true);
    SetActive(m_line, false);
}

// Clears the selection through Recaver, so the next opening does not start from the old title.
void CurrentTitle::OnHide() {
    SetActive(m_line, true);
    Recaver();
    sceneObject()->set_active(false);
}

void CurrentTitle::Recaver() {
    SetActive(m_CurAttribute, false);
    SetActive(m_CurLabel, false);
    SetActive(m_UpBtn, false);
    m_SelectID = 0;
    for (const auto& pop : ItemList)
        if (TitleItemPopList* p = pop.Get())
            p->Close();
}

// The list is marked at once, without waiting for the server. The page's own buttons follow when
// UpdateMineTitle arrives.
void CurrentTitle::UpBtnCallBack() {
    Send(m_SelectID);
    SetRefreshLeft(m_SelectID);
}

void CurrentTitle::DownBtnCallBack() {
    Send(0);
    SetRefreshLeft(0);
}

// Updates the marks in the first category item alone, found by the name InitUI gave it. Without a
// parent or children it does nothing.
void CurrentTitle::SetRefreshLeft(std::int32_t id) {
    Engine::SceneObject* parent = m_tbTitleCategory.Get();
    if (!parent || parent->transform()->childCount() == 0)
        return;
    if (Engine::Transform* first = parent->transform()->Find("TitleItemPoplist_0"))
        if (auto* pop = first->sceneObject()->GetComponent<TitleItemPopList>())
            pop->RefreshState(id);
}

// Goes back to the character window if IsOpenMainCharacterPanel is set. The flag is cleared
// afterwards, so a later close does not return there unless it is set again.
void CurrentTitle::Close() {
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UITitle>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    GameGlobalData& global = GameGlobalData::instance();
    if (!global.IsOpenMainCharacterPanel)
        return;
    // Built once and kept for later closes. It captures nothing, so a copy of it stays valid after
    // this page is gone.
    if (!m_backToCharacter)
        m_backToCharacter = [] {
            if (UIMainCharacter* window = UIManager::instance().OpenUI<UIMainCharacter>(
                    ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
                window->ShowAttribute();
        };
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, m_backToCharacter);
    global.IsOpenMainCharacterPanel = false;
}

void CurrentTitle::ModelUpdate() {
    if (!CharacterWindowOpen())
        return;
    // On the entry object, so the first category still opens when the page is hidden meanwhile.
    Engine::Ref<CurrentTitle> self(this);
    (void)AppEntry::Runner()()->StartRoutine([](Engine::Ref<CurrentTitle> page) -> Engine::Routine {
        // The page comes in as a parameter, which the coroutine frame keeps. A lambda capture
        // would die with the temporary lambda while the routine is still waiting. The reference is
        // then tested again, because the page may be destroyed during that frame.
        co_await Engine::NextFrame{};
        if (CurrentTitle* p = page.Get())
            if (!p->ItemList.empty())
                if (TitleItemPopList* first = p->ItemList.front().Get(); first && !first->isOpen())
                    first->OnClick();
    }(self));
}

// Waits a frame after the rebuild, then reads ItemList afresh, so it acts on the items that exist
// at that moment.
Engine::Routine CurrentTitle::InitModel() {
    co_await Engine::NextFrame{};
    // Opens, never toggles: a second run waiting on the same frame (the page enabled, then rebuilt
    // by the server's reply) would close again what the first opened.
    if (!ItemList.empty())
        if (TitleItemPopList* first = ItemList.front().Get(); first && !first->isOpen())
            first->OnClick();
}

/*
 * Drives a page of boss stages, grouped in chapters of five, and its stage buttons. Enabling the
 * page subscribes to two events and asks UIShenLianMgr for the progress data; the refresh event
 * runs UpdateInfos, which picks a stage, fills the buttons and selects it. A click on a button
 * comes back as SL_SelectedSky, so OnSelectTianGuan draws every selection. Paging, entry and the
 * chapter reward compare the selected row with m_LastSkyCfgData, the row of current progress.
 * Buttons read that progress through the shared m_Ins.
 */
#include "instance/UIChuangTianGuan.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/Hooks.h"
#include "growth/GrowthHooks.h"
#include "growth/refine/UIShenLianMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "instance/CopyMapManager.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/tips/UIGoodsTips.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"

const Engine::ClassInfo<UITianGuan> UITianGuan::s_class =
    Engine::ClassInfo<UITianGuan>("UITianGuan")
        .Field("m_Not", &UITianGuan::m_Not)
        .Field("m_OK", &UITianGuan::m_OK)
        .Field("m_Btn", &UITianGuan::m_Btn)
        .Field("m_TianGuanID", &UITianGuan::m_TianGuanID)
        .Field("m_Selected", &UITianGuan::m_Selected)
        .Method("OnClickTianGuan", &UITianGuan::OnClickTianGuan)
        .Method("OnClickSaoDang", &UITianGuan::OnClickSaoDang);

using Page = UIChuangTianGuan;
const Engine::ClassInfo<Page> Page::s_class = Engine::ClassInfo<Page>("UIChuangTianGuan")
                                                  .Field("m_TianGuanName", &Page::m_TianGuanName)
                                                  .Field("m_Awards", &Page::m_Awards)
                                                  .Field("m_Count", &Page::m_Count)
                                                  .Field("m_Yet", &Page::m_Yet)
                                                  .Field("m_Can", &Page::m_Can)
                                                  .Field("m_Not", &Page::m_Not)
                                                  .Field("m_TianGuans", &Page::m_TianGuans)
                                                  .Method("OnClickLeft", &Page::OnClickLeft)
                                                  .Method("OnClickRight", &Page::OnClickRight)
                                                  .Method("OnClickGoto", &Page::OnClickGoto)
                                                  .Method("OnClickAward", &Page::OnClickAward)
                                                  .Method("OnClickNot", &Page::OnClickNot);

// A sweep marks the page only while one exists. UpdateInfos uses the mark up at the next refresh.
ORRIN_REGISTER {
    GrowthHooks::RefineSwept().Set([] {
        if (UIChuangTianGuan::m_Ins.Get())
            UIChuangTianGuan::isInSaoDang = true;
    });
}

namespace {

constexpr std::int32_t kFirstStage = 1001;
constexpr std::int32_t kRefineCopy = 9094;
constexpr int kMapRow = 180;
constexpr int kBagRow = 177;
constexpr int kStageNumber = 1013268;
constexpr int kInBossMap = 1011147;
constexpr int kNotOpen = 1011169;
constexpr int kNoChallenges = 1011446;
constexpr int kSweepInBossMap = 1011146;
constexpr int kBagFull = 1013269;
constexpr int kChapterLocked = 1011167;
constexpr std::size_t kCells = 6;

// Null for an id without a row. Results are stored unchecked in the page's two row pointers, so
// test those before use.
const BreakTheSkyDef* Row(std::int32_t id) {
    return BreakTheSkyDefManagerInstance::instance().GetDataByID(id);
}

using FloatingText::Floating;

using WidgetSet::SetActive;

// Ids come in the table's own order. OnClickLeft and OnClickRight take the position as the stage
// order, so the two must agree. An unknown chapter gives an empty list, which ends the paging.
std::vector<std::int32_t> ChapterIds(std::int32_t chapter) {
    std::vector<std::int32_t> ids;
    for (const auto& entry : BreakTheSkyDefManagerInstance::instance().data())
        if (entry.second.m_chapter == chapter)
            ids.push_back(entry.second.m_iD);
    return ids;
}

bool InBossMap() {
    return SceneHelper::s_currentMapType == Map_Type::TianGuanBoss;
}

// Counts as 0 until progress data has arrived, which holds back a sweep.
std::int32_t ChallengesLeft() {
    const auto& sky = UIShenLianMgr::instance().m_SkyData;
    return sky ? sky->challenge_cnt() : 0;
}

}  // namespace

// --- a stage button ---

void UITianGuan::ReSet() {
    SetActive(m_Not, true);
    SetActive(m_OK, false);
    SetActive(m_Btn, false);
    if (Engine::UI::Label* label = m_TianGuanID.Get())
        label->set_text("0");
}

void UITianGuan::Init(std::int32_t pSkyID) {
    // Starts from the locked look, so a button reused for another chapter keeps no marks of its
    // former stage.
    ReSet();
    m_SkyID = pSkyID;
    // The remainder is the stage's running number: 1007 shows as 7.
    if (Engine::UI::Label* label = m_TianGuanID.Get())
        label->set_text(Format(GameHelpers::Language(kStageNumber), pSkyID % 1000));
    const UIChuangTianGuan* page = UIChuangTianGuan::m_Ins.Get();
    // Ids rise with progress, so one comparison is enough: at cur_copy_id 1007, stages up to 1007
    // are marked done and 1008 stays locked. The data is read from the page, which must therefore
    // store it before it calls Init.
    if (page && page->m_SkyData && page->m_SkyData->cur_copy_id() >= pSkyID) {
        SetActive(m_Not, false);
        SetActive(m_OK, true);
        SetActive(m_Btn, true);
    }
}

void UITianGuan::OnClickTianGuan() {
    // Only raises the event. The page does the selecting and returns the highlight through
    // OnSelected.
    UIEM::instance().OnEvent(UIEventEnum::SL_SelectedSky, static_cast<int>(m_SkyID));
}

void UITianGuan::OnSelected(bool pShow) {
    SetActive(m_Selected, pShow);
}

void UITianGuan::OnClickSaoDang() {
    // A missing row asks for 0 free bag cells, so this check then passes. Bag, boss map and
    // remaining challenges are tested in that order, and the first failure is the one reported.
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kBagRow);
    const std::int32_t need = row ? row->m_value_int : 0;
    if (GameHelpers::playerData().GetNullBoxCount() < need) {
        Floating(Format(GameHelpers::Language(kBagFull), need));
        return;
    }
    if (InBossMap()) {
        Floating(GameHelpers::Language(kSweepInBossMap));
        return;
    }
    if (ChallengesLeft() > 0)
        UIShenLianMgr::instance().DoSaoDang(m_SkyID);
    else
        Floating(GameHelpers::Language(kNoChallenges));
}

// --- the page ---

void UIChuangTianGuan::OnCreate() {
    m_Ins = Engine::Ref<UIChuangTianGuan>(this);
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kMapRow);
    const std::vector<std::int32_t> list =
        GameHelpers::NormalDecodeToInt(row ? std::string_view(row->m_value_list) : std::string_view(), ',');
    // Only the first id of the list is used. Without the row or with an empty list the map id is
    // 0.
    m_MapID = list.empty() ? 0 : list.front();
}

void UIChuangTianGuan::OnDestroy() {
    // Clears the shared reference only if it still points here, so a page created in the meantime
    // keeps its entry.
    if (m_Ins.Get() == this)
        m_Ins = {};
}

void UIChuangTianGuan::OnEnable() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::SL_SkyDataFresh, this, &Page::UpdateInfos);
    ui.AddEvent(UIEventEnum::SL_SelectedSky, this, &Page::OnSelectTianGuan);
    // Requested after subscribing, so that even an answer raised immediately reaches UpdateInfos.
    UIShenLianMgr::instance().DoSkyData();
}

void UIChuangTianGuan::OnDisable() {
    // Makes the next opening propose the following stage again. It stands before the early return
    // so that it happens in either case.
    isfirst = true;
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::SL_SkyDataFresh, this, &Page::UpdateInfos);
    ui.RemoveEvent(UIEventEnum::SL_SelectedSky, this, &Page::OnSelectTianGuan);
}

void UIChuangTianGuan::InitButtons(const std::vector<std::int32_t>& ids) {
    for (std::size_t i = 0; i < m_TianGuans.size() && i < ids.size(); ++i)
        if (UITianGuan* button = m_TianGuans[i].Get())
            button->Init(ids[i]);
}

void UIChuangTianGuan::UpdateInfos() {
    m_SkyData = UIShenLianMgr::instance().m_SkyData;
    if (!m_SkyData)
        return;
    if (Engine::UI::Label* count = m_Count.Get())
        count->set_text(std::to_string(m_SkyData->challenge_cnt()));
    // After a sweep only the count is refreshed and the selection stays on the stage just swept.
    // The mark is cleared here, so the next refresh draws in full.
    if (isInSaoDang) {
        isInSaoDang = false;
        return;
    }
    std::int32_t select = kFirstStage;
    if (m_SkyData->cur_copy_id() != 0) {
        m_LastSkyCfgData = Row(m_SkyData->cur_copy_id());
        select = m_SkyData->cur_copy_id();
        // At progress 1007 with m_nextID 1008, the first refresh after opening selects 1008 and
        // later ones select 1007. A next id of 0 leaves the selection on the current stage. While
        // nothing is cleared, this branch is not reached and isfirst stays set.
        if (isfirst) {
            isfirst = false;
            if (m_LastSkyCfgData && m_LastSkyCfgData->m_nextID > 0)
                select = m_LastSkyCfgData->m_nextID;
        }
    } else {
        m_LastSkyCfgData = Row(kFirstStage);
    }
    const BreakTheSkyDef* row = Row(select);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "BreakTheSkyDef: no stage " + std::to_string(select));
        return;
    }
    // Counts back from the stage's place in its chapter, so a chapter's five ids must be
    // consecutive: 1008 with m_number 3 gives 1006 to 1010.
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i < 5; ++i)
        ids.push_back(select + i - row->m_number + 1);
    InitButtons(ids);
    OnSelectTianGuan(select);
}

void UIChuangTianGuan::OnSelectTianGuan(int pSkyID) {
    const BreakTheSkyDef* row = Row(pSkyID);
    if (!row)
        return;
    m_SelectedSkyCfgData = row;
    // m_number counts from 1 and the buttons from 0, so stage 3 lights the button at index 2 and
    // the others go dark.
    for (std::size_t i = 0; i < m_TianGuans.size(); ++i)
        if (UITianGuan* button = m_TianGuans[i].Get())
            button->OnSelected(static_cast<int>(i) == row->m_number - 1);
    if (Engine::UI::Label* name = m_TianGuanName.Get())
        name->set_text(std::string(row->m_name));
    const MonsterPropertyDef* boss =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(row->m_monsterId);
    if (!boss) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  "没有找到怪物信息 id = " + std::to_string(row->m_monsterId));
        return;
    }
    // Cells are hidden first because a boss with fewer drops fills fewer of them.
    for (const auto& cell : m_Awards)
        if (Prop* prop = cell.Get())
            prop->sceneObject()->set_active(false);
    const int career = GameHelpers::playerData().m_info.m_career;
    std::size_t slot = 0;
    // The list holds the drops of all careers, and slot moves on only for an item that fits, so
    // skipped ones leave no gap. For career 2, drops for careers 1, 0 and 2 put the second in slot
    // 0 and the third in slot 1.
    for (const std::int32_t id : GameHelpers::NormalDecodeToInt(boss->m_dropitem_list)) {
        if (slot >= kCells || slot >= m_Awards.size())
            break;
        const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(id);
        // An m_usecareer of 0 fits every career. Ids without an item row are passed over.
        if (!item || (item->m_usecareer != 0 && item->m_usecareer != career))
            continue;
        if (Prop* prop = m_Awards[slot].Get()) {
            prop->sceneObject()->set_active(true);
            prop->Set(PropData(id, 1, 1, false));
        }
        ++slot;
    }
    // All three marks go off first, and exactly one is then switched on.
    SetActive(m_Yet, false);
    SetActive(m_Can, false);
    SetActive(m_Not, false);
    bool claimed = false;
    if (m_SkyData)
        for (const std::int32_t chapter : m_SkyData->chapter_awards())
            claimed = claimed || chapter == row->m_chapter;
    // A claimed reward wins over the other states. With progress at chapter 3 stage 2, chapter 2
    // can be claimed and chapter 3 cannot; once stage 5 is reached, chapter 3 can be claimed too.
    const BreakTheSkyDef* last = m_LastSkyCfgData;
    if (claimed)
        SetActive(m_Yet, true);
    else if (last &&
             (row->m_chapter < last->m_chapter || (row->m_chapter == last->m_chapter && last->m_number == 5)))
        SetActive(m_Can, true);
    else
        SetActive(m_Not, true);
}

void UIChuangTianGuan::OnClickLeft() {
    const BreakTheSkyDef* selected = m_SelectedSkyCfgData;
    // Chapter 1 has nothing to its left. Going back needs no lock check and lands on the first
    // stage of the chapter.
    if (!selected || selected->m_chapter < 2)
        return;
    const std::vector<std::int32_t> ids = ChapterIds(selected->m_chapter - 1);
    if (ids.empty())
        return;
    m_SelectedSkyCfgData = Row(ids.front());
    InitButtons(ids);
    OnSelectTianGuan(ids.front());
}

void UIChuangTianGuan::OnClickRight() {
    const BreakTheSkyDef* last = m_LastSkyCfgData;
    const BreakTheSkyDef* selected = m_SelectedSkyCfgData;
    if (!last || !selected)
        return;
    // Finishing a chapter's fifth stage opens the next chapter. With progress at chapter 3 stage
    // 5, paging on from 3 works and from 4 is locked; at stage 4, paging on from 3 is already
    // locked and from 2 works.
    const bool locked =
        last->m_number == 5 ? selected->m_chapter > last->m_chapter : selected->m_chapter >= last->m_chapter;
    if (locked) {
        Floating(GameHelpers::Language(kChapterLocked) + std::string(selected->m_name) + "[-]");
        return;
    }
    const std::vector<std::int32_t> ids = ChapterIds(selected->m_chapter + 1);
    if (ids.empty())
        return;
    // Landing in the chapter of current progress picks the stage after the last one: m_number 2
    // counts from 1, so it serves as index 2, the third stage. A finished chapter picks index 4,
    // its fifth. Other chapters open at their first stage.
    std::size_t index = 0;
    if (selected->m_chapter + 1 == last->m_chapter)
        index = last->m_number == 5 ? 4 : static_cast<std::size_t>(std::max(0, last->m_number));
    // Keeps the index inside a chapter with fewer rows. The empty list has been ruled out above,
    // so the subtraction cannot wrap.
    index = std::min(index, ids.size() - 1);
    m_SelectedSkyCfgData = Row(ids[index]);
    InitButtons(ids);
    OnSelectTianGuan(ids[index]);
}

void UIChuangTianGuan::OnClickGoto() {
    if (InBossMap()) {
        Floating(GameHelpers::Language(kInBossMap));
        return;
    }
    const BreakTheSkyDef* selected = m_SelectedSkyCfgData;
    const BreakTheSkyDef* last = m_LastSkyCfgData;
    // m_LastSkyCfgData holds row 1001 both when nothing is cleared and when 1001 is, so only the
    // raw id tells the two apart.
    const std::int32_t cleared = m_SkyData ? m_SkyData->cur_copy_id() : 0;
    if (!selected)
        return;
    // With nothing cleared, just the first stage is open. Afterwards it is everything up to the
    // last stage and the one that follows: at 1007 with next id 1008, 1008 is open and 1009 is
    // not.
    const bool open = cleared == 0
                          ? selected->m_iD == kFirstStage
                          : last && (selected->m_iD <= last->m_iD || selected->m_iD == last->m_nextID);
    if (!open) {
        Floating(GameHelpers::Language(kNotOpen));
        return;
    }
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_curItem = copies.Get(kRefineCopy);
    // The challenge count limits repeats, not progress: with last at 1007 and no challenges left,
    // 1008 can still be entered and 1007 is refused.
    const bool beyond = last && last->m_iD < selected->m_iD;
    if (!beyond && ChallengesLeft() <= 0) {
        Floating(GameHelpers::Language(kNoChallenges));
        return;
    }
    if (GameGlobalData::instance().mapData().m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    const PlayerData& player = GameHelpers::playerData();
    if (!GameHelpers::instance().CanTransferToCopyMap(m_MapID, player.m_info.m_level, player.m_zsLevel, true))
        return;
    // All stages share the one copy id found in OnCreate; the chosen stage travels as
    // boss_data_id.
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(m_MapID);
    request.set_enter_type(1);
    request.set_boss_data_id(selected->m_iD);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

void UIChuangTianGuan::OnClickAward() {
    // The reward belongs to the chapter, so any selected stage of it sends the same request.
    if (const BreakTheSkyDef* selected = m_SelectedSkyCfgData)
        UIShenLianMgr::instance().DoSkyAward(selected->m_chapter);
}

void UIChuangTianGuan::OnClickNot() {
    const BreakTheSkyDef* selected = m_SelectedSkyCfgData;
    if (!selected)
        return;
    // The box is read from the chapter's fifth stage: 1008 with m_number 3 leads to 1008 - 3 + 5 =
    // 1010.
    const BreakTheSkyDef* fifth = Row(selected->m_iD - selected->m_number + 5);
    if (!fifth)
        return;
    const std::vector<std::int32_t> box = GameHelpers::NormalDecodeToInt(fifth->m_boxReward, ',');
    if (box.empty())
        return;
    // Only the id is required. A missing second value becomes 1 and a missing third counts as
    // false, so a list of 501,2 yields 501, 2 and false.
    const PropData item(box[0], box.size() > 1 ? box[1] : 1, box.size() > 2 && box[2] != 0);
    // Without an item behind the id, no tips window is opened.
    if (!item.prop())
        return;
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item.prop(), true);
}

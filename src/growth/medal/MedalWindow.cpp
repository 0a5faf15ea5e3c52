/*
 * Shows the player's current medal beside the next one, with the points progress and whether the
 * needed achievement group is complete, and asks the server for the next medal. Opening the page
 * leads from OnEnable to UpdateMedalInfo, which fills both columns and sets gainId and isAllDone;
 * the gain button relies on these two. The reply comes back as OnRefresMedal, which stores the new
 * medal id and redraws. Achievement groups, records and points live in ChengJiuManager, so they
 * are shared beyond this page.
 */
#include "growth/medal/MedalWindow.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "growth/medal/HonourAttributes.h"
#include "growth/medal/UIMedalPreview.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<MedalWindow> MedalWindow::s_class =
    Engine::ClassInfo<MedalWindow>("MedalWindow")
        .Field("m_curMedalTitle", &MedalWindow::m_curMedalTitle)
        .Field("m_medalRedDot", &MedalWindow::m_medalRedDot)
        .Field("m_curMedalTex", &MedalWindow::m_curMedalTex)
        .Field("m_sysTipsBtn", &MedalWindow::m_sysTipsBtn)
        .Field("m_viewBtn", &MedalWindow::m_viewBtn)
        .Field("m_infodes", &MedalWindow::m_infodes)
        .Field("m_oldGrid", &MedalWindow::m_oldGrid)
        .Field("m_newGrid", &MedalWindow::m_newGrid)
        .Field("m_slider", &MedalWindow::m_slider)
        .Field("m_progress", &MedalWindow::m_progress)
        .Field("m_medalTex", &MedalWindow::m_medalTex)
        .Field("m_gainBtn", &MedalWindow::m_gainBtn)
        .Field("m_rightCon", &MedalWindow::m_rightCon)
        .Field("m_rightTips", &MedalWindow::m_rightTips)
        .Field("m_noneTips", &MedalWindow::m_noneTips)
        .Field("m_nextTitle", &MedalWindow::m_nextTitle)
        .Field("m_achievePoint", &MedalWindow::m_achievePoint)
        .Field("_previewScript", &MedalWindow::_previewScript);

using UICommon::UICommonMethod;

namespace {

constexpr Engine::Color kGreen{0, 1, 0, 1};
// A red that reads on the window's dark face.
constexpr Engine::Color kRed{1, 0.42f, 0.42f, 1};

// The result can be null, and each caller tests it before reading the row.
const HonourDef* Honour(std::int32_t id) {
    return HonourDefManagerInstance::instance().GetDataByID(id);
}

}  // namespace

void MedalWindow::OnCreate() {
    // Entry i is the caption of kind i. InitAttributeInfos indexes this array by kind, so it has
    // to be filled before a medal is drawn.
    attributeDes = HonourAttributes::Captions();
    UIEM::instance().AddEvent(UIEventEnum::OnRefresMedal, this, &MedalWindow::ServerToClientUpdate);
}

void MedalWindow::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::OnRefresMedal, this, &MedalWindow::ServerToClientUpdate);
}

void MedalWindow::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_gainBtn.Get(),
                                            [this](Engine::SceneObject* go) { OnClickGainBtnCallBack(go); });
    UICommonMethod::SetUiEventListenerClick(m_viewBtn.Get(),
                                            [this](Engine::SceneObject* go) { OnClickViewBtnCallBack(go); });
    // The rule button shows the page's rule; a tap on it puts it away.
    if (Engine::Transform* rule = transform()->Find("RuleTips")) {
        // Both taps hold the rule object as a Ref and test it each time, so neither relies on a
        // raw pointer staying valid.
        const Engine::Ref<Engine::SceneObject> tips(rule->sceneObject());
        UICommonMethod::SetUiEventListenerClick(m_sysTipsBtn.Get(), [tips](Engine::SceneObject*) {
            if (Engine::SceneObject* t = tips.Get())
                t->set_active(true);
        });
        UICommonMethod::SetUiEventListenerClick(rule->sceneObject(), [tips](Engine::SceneObject*) {
            if (Engine::SceneObject* t = tips.Get())
                t->set_active(false);
        });
    }
}

void MedalWindow::OnEnable() {
    // InitAllAchieveList appends to a map that outlasts this page's openings. Running it on a
    // filled map would list each row twice, and the size comparison in CheckisFinishAchieve would
    // then fail for complete groups.
    if (ChengJiuManager::instance().m_GroudIdDic.empty())
        InitAllAchieveList();
    // The points are shown as the page opens, not only once a medal is gained.
    UICommonMethod::SetLabel(m_achievePoint.Get(),
                             std::to_string(ChengJiuManager::instance().currentChengJiuPoint));
    UpdateMedalInfo(ChengJiuManager::instance().currentChengJiuId);
}

void MedalWindow::InitAllAchieveList() {
    auto& groups = ChengJiuManager::instance().m_GroudIdDic;
    // The groups keep pointers to the table's own rows, so the table must stay in place as long as
    // the groups are used.
    for (const auto& [id, row] : AchievementDefManagerInstance::instance().data())
        groups[row.m_achievegroupID].push_back(&row);
}

// Takes the first match in table order, or null if the group has no row. The page uses the result
// for its m_groupname.
const AchievementDef* MedalWindow::FirstOfGroup(std::int32_t group) {
    for (const auto& [id, row] : AchievementDefManagerInstance::instance().data())
        if (row.m_achievegroupID == group)
            return &row;
    return nullptr;
}

// AddTypeList has to come first: its m_typeList sets the number of rows and is read again when
// they are filled. A medal with three kinds present asks for three rows.
void MedalWindow::LayOut(const HonourDef& medal, std::vector<Engine::Ref<Engine::SceneObject>>& rows,
                         Engine::UI::Grid* grid, bool isShowUp) {
    AddTypeList(medal);
    GameHelpers::Constitute(rows, static_cast<int>(m_typeList.size()), m_infodes.Get(),
                            grid ? grid->transform() : nullptr, true);
    if (grid)
        grid->Reposition();
    InitAttributeInfos(rows, medal, isShowUp);
}

void MedalWindow::Progress(const HonourDef& medal) {
    std::int32_t needed = 0;
    // The needed points are the second comma-separated field: "10,500,1" gives 500, and "10,500"
    // does too. Without a comma the need stays 0. With 120 points against 500, the bar gets 0.24
    // and the label reads "120/500".
    if (const auto comma = medal.m_costitem.find(','); comma != std::string::npos) {
        const std::string_view rest = std::string_view(medal.m_costitem).substr(comma + 1);
        TableHelper::TryParseInt32(rest.substr(0, rest.find(',')), needed);
    }
    const std::int32_t points = ChengJiuManager::instance().currentChengJiuPoint;
    // A medal that needs no points is reached already; never divide by its 0.
    const float fraction = needed > 0 ? static_cast<float>(points) / static_cast<float>(needed) : 1.0f;
    if (Engine::UI::ProgressBar* slider = m_slider.Get())
        slider->set_value(fraction);
    UICommonMethod::SetLabel(m_progress.Get(), std::to_string(points) + "/" + std::to_string(needed));
}

// A curId of 0 means the player has no medal yet: the right column then shows the first medal of
// the player's career and the left stays empty. Otherwise the current medal goes left and its
// successor right.
void MedalWindow::UpdateMedalInfo(std::int32_t curId) {
    // Hidden first and shown again only if SetPicture succeeds, so an earlier medal's picture
    // doesn't stand in for this one.
    UICommonMethod::SetActive(m_curMedalTex.Get(), false);
    UICommonMethod::SetActive(m_rightTips.Get(), false);
    UICommonMethod::SetActive(m_rightCon.Get(), true);
    UICommonMethod::SetActive(m_noneTips.Get(), curId == 0);
    std::int32_t group = 0;
    if (curId != 0) {
        _curHonour = Honour(curId);
        if (!_curHonour)
            return;
        if (HonourAttributes::SetPicture(m_curMedalTex.Get(), _curHonour->m_picture))
            UICommonMethod::SetActive(m_curMedalTex.Get(), true);
        UICommonMethod::SetLabel(m_curMedalTitle.Get(), GameHelpers::Language(_curHonour->m_name));
        // The last medal has no successor to compare with, so the tips replace the right side and
        // no columns are laid out.
        if (_curHonour->m_next_id == 0) {
            UICommonMethod::SetActive(m_rightTips.Get(), true);
            UICommonMethod::SetActive(m_rightCon.Get(), false);
            UICommonMethod::SetActive(m_medalRedDot.Get(), isAllDone);
            return;
        }
        _nextHonour = Honour(_curHonour->m_next_id);
        if (!_nextHonour)
            return;
        if (const AchievementDef* row = FirstOfGroup(_nextHonour->m_needachievegroup))
            _achieveDef = row;
        // The gain button sends this id, so it has to name the medal drawn in the right column.
        gainId = _nextHonour->m_id;
        UICommonMethod::SetLabel(m_nextTitle.Get(), Format(GameHelpers::Language(1094402),
                                                           GameHelpers::Language(_nextHonour->m_name)));
        // Each call overwrites m_typeList, so one column is finished before the other starts; the
        // two medals may have different kinds.
        LayOut(*_curHonour, m_leftAttrList, m_oldGrid.Get(), false);
        LayOut(*_nextHonour, m_rightAttrList, m_newGrid.Get(), true);
        Progress(*_nextHonour);
        group = _nextHonour->m_needachievegroup;
    } else {
        UICommonMethod::SetLabel(m_curMedalTitle.Get(), GameHelpers::Language(1010871));
        const int career = GameHelpers::playerData().m_info.m_career;
        // Careers 1, 2 and 3 start at medals 1100, 1200 and 1300. Any other career looks up id 0,
        // and a null result ends the method.
        _curHonour = Honour(career >= 1 && career <= 3 ? career * 100 + 1000 : 0);
        if (!_curHonour)
            return;
        // Looked up by group, as for the next medal: the achievement ids are another range.
        if (const AchievementDef* row = FirstOfGroup(_curHonour->m_needachievegroup))
            _achieveDef = row;
        gainId = _curHonour->m_id;
        UICommonMethod::SetLabel(m_nextTitle.Get(), Format(GameHelpers::Language(1094402),
                                                           GameHelpers::Language(_curHonour->m_name)));
        // No LayOut runs for the left column on this path, so rows still there from an earlier
        // medal are hidden directly.
        if (Engine::UI::Grid* old = m_oldGrid.Get())
            for (int i = 0; i < old->transform()->childCount(); ++i)
                old->transform()->GetChild(i)->sceneObject()->set_active(false);
        LayOut(*_curHonour, m_rightAttrList, m_newGrid.Get(), true);
        Progress(*_curHonour);
        group = _curHonour->m_needachievegroup;
    }
    UICommonMethod::SetLabel(m_medalTex.Get(),
                             _achieveDef ? GameHelpers::Language(_achieveDef->m_groupname) : "");
    // Sets isAllDone, which the label colour and the red dot below both read, so it has to run
    // before them.
    CheckisFinishAchieve(group);
    if (Engine::UI::Label* label = m_medalTex.Get())
        label->set_color(isAllDone ? kGreen : kRed);
    UICommonMethod::SetActive(m_medalRedDot.Get(), isAllDone);
}

void MedalWindow::AddTypeList(const HonourDef& _def) {
    m_typeList = HonourAttributes::PresentKinds(_def);
}

// Row i shows kind m_typeList[i], so the list must still be the one built from _hondef. The
// isShowUp column gets the arrow and green values, the other one plain white values.
void MedalWindow::InitAttributeInfos(std::vector<Engine::Ref<Engine::SceneObject>>& mobjs,
                                     const HonourDef& _hondef, bool isShowUp) {
    for (std::size_t i = 0; i < m_typeList.size() && i < mobjs.size(); ++i) {
        Engine::SceneObject* row = mobjs[i].Get();
        if (!row)
            continue;
        const int kind = m_typeList[i];
        UICommonMethod::SetLabel(row, attributeDes[static_cast<std::size_t>(kind)]);
        if (Engine::Transform* arrow = row->transform()->Find("TipsSprite"))
            arrow->sceneObject()->set_active(isShowUp);
        if (Engine::Transform* value = row->transform()->Find("value"))
            if (auto* label = value->sceneObject()->GetComponent<Engine::UI::Label>()) {
                label->set_color(isShowUp ? kGreen : Engine::Color::White());
                label->set_text(HonourAttributes::Value(_hondef, kind));
            }
    }
}

// A group is done when it has as many records as table rows and every record's state is 1. Four
// rows with three records are not done; four records all at 1 are. Starting from false makes each
// early return mean not done.
void MedalWindow::CheckisFinishAchieve(std::int32_t groupid) {
    isAllDone = false;
    const ChengJiuManager& chengJiu = ChengJiuManager::instance();
    const auto rows = chengJiu.m_GroudIdDic.find(groupid);
    m_allAhiceve = rows != chengJiu.m_GroudIdDic.end() ? rows->second : std::vector<const AchievementDef*>{};
    const auto records = chengJiu.m_changeDic.find(groupid);
    if (records == chengJiu.m_changeDic.end())
        return;
    m_haveAhiceve = records->second;
    if (m_haveAhiceve.size() != m_allAhiceve.size())
        return;
    isAllDone = std::all_of(m_haveAhiceve.begin(), m_haveAhiceve.end(),
                            [](const ProtoNetWorkMessage::achieve_infos& r) { return r.state() == 1; });
}

void MedalWindow::ServerToClientUpdate(ProtoNetWorkMessage::gs2c_get_medal_result _result) {
    const HonourDef* medal = Honour(_result.id());
    ChengJiuManager& chengJiu = ChengJiuManager::instance();
    // Stored before the redraw because OnEnable takes the current medal from here when the page
    // opens again.
    chengJiu.currentChengJiuId = _result.id();
    // A medal without a successor, or one the table lacks, skips the redraw: the tips take the
    // place of the right side and the dot goes out.
    if (medal && medal->m_next_id != 0) {
        UICommonMethod::SetLabel(m_achievePoint.Get(), std::to_string(chengJiu.currentChengJiuPoint));
        UpdateMedalInfo(medal->m_id);
    } else {
        UICommonMethod::SetActive(m_rightTips.Get(), true);
        UICommonMethod::SetActive(m_rightCon.Get(), false);
        UICommonMethod::SetActive(m_medalRedDot.Get(), false);
    }
    // Sent on both paths, after the page has been drawn from the records already held.
    chengJiu.RequestAchieveInfo();
}

void MedalWindow::OnClickViewBtnCallBack(Engine::SceneObject*) {
    UIMedalPreview* preview = _previewScript.Get();
    if (!preview)
        return;
    preview->sceneObject()->set_active(true);
    // For a player without a medal, _curHonour is the career's first medal, so the preview is
    // given that one.
    preview->Init(_curHonour);
}

void MedalWindow::OnClickGainBtnCallBack(Engine::SceneObject*) {
    if (!isAllDone) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011217));
        return;
    }
    // The visible tips serve as the sign that no further medal exists, since UpdateMedalInfo and
    // ServerToClientUpdate show them in that case.
    if (const Engine::SceneObject* tips = m_rightTips.Get(); tips && tips->active()) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011150));
        return;
    }
    // An id of 0 stands for no medal to ask for, so nothing is sent.
    if (gainId == 0)
        return;
    // Nothing on the page changes at this point; it is redrawn when the reply arrives through
    // ServerToClientUpdate.
    ProtoNetWorkMessage::c2gs_get_medal request;
    request.set_id(gainId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_medal);
}

/*
 * Declares the leaderboard window in layers: UIRankingList is the panel that others open and give
 * a board index, RankingList is the body with the lists, and RankingButton and TopList are its two
 * kinds of tab. A clicked tab reaches the body as a pointer, through RankingListOnClick or
 * TopListOnClick. Ranking data arrives as a shared RankingData with a show flag, through one
 * update method per list type. Rows are filled by routines, whose handles the body keeps in
 * m_fills.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/ui/EnumField.h"
#include "rank/RankingData.h"
#include "rank/RankingListItems.h"
#include "ui/framework/UIPanelBase.h"

// This header names these types only in Ref handles and pointer parameters, so forward
// declarations are enough; a source file that uses their members includes the full headers itself.
class Menu;
namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The unnamed argument only picks the overload by its enum type.
std::span<const std::string_view> EnumNames(eRankingListType);
std::span<const std::string_view> EnumNames(eRankingTopType);
ORRIN_UI_NAMED_ENUM(eRankingListType);
ORRIN_UI_NAMED_ENUM(eRankingTopType);

// The leaderboard window. Other features open it by class name; the competition panel also picks
// its board through SetIndexOption.
class UIRankingList : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIRankingList";

    bool isInit = false;
    // Starts outside the 1 to 5 that SetIndexOption takes, so no valid index equals the initial
    // value.
    int currentIndex = -1;

    // 1 Level, 2 Wing, 3 Office, 4 LongHun, 5 Fighting.
    void SetIndexOption(int index);
    void InstantiateComplete(bool state, Engine::SceneObject* layout);

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIRankingList> s_class;
};

// A board tab.
class RankingButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_check;
    // The same default as RankingList::m_type, so a tab whose type was not set counts as the
    // fighting board.
    eRankingListType m_type = eRankingListType::Fighting;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Label> m_label;
    bool m_active = false;

    eRankingListType type() const { return m_type; }
    bool active() const { return m_active; }
    // Stores the flag and nothing else; a caller that wants the tab's look to change has to do
    // that separately.
    void set_active(bool value) { m_active = value; }

    void Init(bool active);
    void Normal();
    void Disabled();
    void ButtonOnClick();

private:
    static const Engine::ClassInfo<RankingButton> s_class;
};

// A career tab.
class TopList : public Engine::Behaviour {
public:
    eRankingTopType m_type = eRankingTopType::All;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Sprite> m_sprite;
    Engine::Ref<Engine::UI::Label> m_label;
    // Starts true, unlike RankingButton::m_active, so code that treats both kinds of tab alike
    // must not assume one starting state.
    bool m_active = true;

    eRankingTopType type() const { return m_type; }
    bool active() const { return m_active; }
    void set_active(bool value) { m_active = value; }

    void Normal();
    void Disabled();
    void ButtonOnClick();

private:
    static const Engine::ClassInfo<TopList> s_class;
};

// The window's body: board and career tabs, one list per board, the own rank and the player menu.
// It keeps no ranking data: every list is the cache's, drawn when the cache says it is ready.
class RankingList : public Engine::Behaviour {
public:
    Engine::Vector3 m_margin;
    Engine::Ref<Engine::UI::Label> m_myRank;
    Engine::Ref<Engine::SceneObject> m_myFaction, m_myRan;
    Engine::Ref<TopList> m_all;
    Engine::Ref<Engine::SceneObject> m_topList;
    // Ten titles against the eleven list objects declared below: level has no title of its own, so
    // code that switches title and list together must treat it apart.
    Engine::Ref<Engine::SceneObject> m_fightingTitle, m_luckTitle, m_warsoulTitle, m_factionTitle,
        m_moneyTitle, m_purgaryTitle, m_wingsTitle, m_LongHunTitle, m_officeTitle, m_pkTitle;
    Engine::Ref<Menu> m_menu;
    Engine::Ref<Engine::SceneObject> m_selected;
    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Vector3 m_offset;
    Engine::Ref<Engine::SceneObject> m_fighting, m_warsoul, m_luck, m_level, m_faction, m_money, m_purgary,
        m_wing, m_pk, m_office, m_LongHun;
    // Two row types serve two lists each: RankingListItem here, and CinemaListItem for office and
    // LongHun. The row type alone therefore does not tell which board a row belongs to.
    std::vector<Engine::Ref<RankingListItem>> m_rankingList, m_levelList;
    std::vector<Engine::Ref<FactionListItem>> m_factionList;
    std::vector<Engine::Ref<MoneyListItem>> m_moneyList;
    std::vector<Engine::Ref<PurgaryListItem>> m_purgaryList;
    std::vector<Engine::Ref<WingListItem>> m_wingsList;
    std::vector<Engine::Ref<CinemaListItem>> m_officeList, m_LongHunList;
    std::vector<Engine::Ref<LuckListItem>> m_luckList;
    std::vector<Engine::Ref<warsoulListItem>> m_warsoulList;
    std::vector<Engine::Ref<PKListItem>> m_pkList;
    std::vector<Engine::Ref<RankingButton>> m_rankings;
    std::vector<Engine::Ref<TopList>> m_rankingsTop;
    Engine::Ref<RankingButton> m_rankingButton;
    eRankingListType m_type = eRankingListType::Fighting;
    Engine::Ref<TopList> m_topBtn;
    eRankingTopType m_toptype = eRankingTopType::All;
    // Static, so the flag is shared by all RankingList objects and outlives each of them; it does
    // not go back to true when a new window is created.
    static inline bool needResetTop = true;

    void Show();
    void RankingListOnClick(RankingButton* tab);
    void RankingIndexOption(int index);
    void ItemOnClick(Engine::Transform* row);
    void TopListOnClick(TopList* tab);
    void ExitOnClick();

    using Board = std::shared_ptr<RankingData>;
    // Board is a shared_ptr taken by value, so the callee holds its own share and the data stays
    // alive during the update even if the cache drops its copy.
    void RankingListUpdate(Board list, bool show);
    void LevelRankingListUpdate(Board list, bool show);
    void FactionRankingListUpdate(Board list, bool show);
    void MoneyRankingListUpdate(Board list, bool show);
    void PurgaryRankingListUpdate(Board list, bool show);
    void WingRankingListUpdate(Board list, bool show);
    void OfficeRankingListUpdate(Board list, bool show);
    void LongHunRankingListUpdate(Board list, bool show);
    void LuckRankingListUpdate(Board list, bool show);
    void WarSoulListUpdate(Board list, bool show);
    // Taken by reference, so no share is added: the caller's Board must stay in place for the
    // length of the call.
    void SetMyRank(const Board& list);

    // The player menu beside a row.
    void NameOnClick(RankingListItem* row);
    void NameOnClick(MoneyListItem* row);
    void NameOnClick(PurgaryListItem* row);
    void NameOnClick(WingListItem* row);
    // Covers both the office and the LongHun list. Guild and PK rows have no overload, so passing
    // one of them does not compile unless it derives from a row type listed here.
    void NameOnClick(CinemaListItem* row);
    void NameOnClick(LuckListItem* row);
    void NameOnClick(warsoulListItem* row);
    // Addresses the player by name, while the three calls after it take the id.
    void Private(const std::string& name);
    void See(std::int64_t playerId);
    void AddFriend(std::int64_t playerId);
    void Team(std::int64_t playerId);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // The player board whose base kind is `type`; false for the guild board and PK.
    static bool IsPlayerBoard(eRankingListType type);
    // The board's update with the list of `kind`; nothing for a kind without a board here.
    void UpdateBoard(eRankingListType board, eRankingListType kind, bool show);
    void ShowBoard(eRankingListType type, bool show);
    void AfterSelection();
    void OpenMenu(const RankingListData* entry, Engine::Transform* row);
    // Row is deduced from the vector, so one body serves the different row types. The handle is a
    // non-const reference, so a fill started or stopped inside is seen in the caller's slot.
    template <class Row>
    void Update(std::vector<Engine::Ref<Row>>& rows, Board list, bool show, Engine::RoutineHandle& fill);
    // A routine can outlast the call that starts it, so the board is passed by value and keeps its
    // data alive. The vector is only pointed to: it must still exist whenever the routine resumes.
    template <class Row>
    Engine::Routine Fill(std::vector<Engine::Ref<Row>>* rows, Board list);

    // Eleven default handles, as many as there are row vectors above. The number is a literal, so
    // adding a board means raising it too; indexing past the end is undefined behaviour.
    std::vector<Engine::RoutineHandle> m_fills = std::vector<Engine::RoutineHandle>(11);
    static const Engine::ClassInfo<RankingList> s_class;
};

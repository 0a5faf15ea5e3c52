/*
 * Declares the friends page and its parts: a page object that keeps Refs to its tabs, its rows and
 * an add-by-name popup. Each tab and each row carries an eFriendOptionType, and the page keeps one
 * too, so that value ties a click or a list change to a list. The page reads players through a
 * pointer to a FriendManager list type, while a row keeps a shared pointer to its own player.
 * Handlers for a first load and for an addition are inline and lead into FriendInit and Refresh
 * with a panel reset.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeTask.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "social/FriendManager.h"
#include "ui/framework/PanelBase.h"

// These types are only named here, which is enough to declare Refs to them. A source file that
// calls their methods has to include their own headers.
class Menu;
namespace Engine {
class BoxCollider;
namespace UI {
class Button;
class Grid;
class InputField;
class Label;
class Panel;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One row of the friends panel: a player of the list shown and the actions that fit that list.
class FriendItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_career;
    Engine::Ref<Engine::UI::Label> m_level, m_name, m_fighting, m_online;
    Engine::Color m_onlineColor{0.2f, 0.9f, 0.2f, 1};
    Engine::Color m_offlineColor{0.53f, 0.53f, 0.53f, 1};
    Engine::Ref<Engine::SceneObject> m_select;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::BoxCollider> m_collider;
    Engine::Ref<Engine::SceneObject> m_look, m_apply, m_chat, m_agree, m_refuse, m_revenge;
    // Shares ownership of the player's data. If the manager writes into that same object, the row
    // reads the new values; if the manager replaces or removes the list entry, this object lives
    // on with its old values until the row is given another.
    std::shared_ptr<FriendData> m_data;
    eFriendOptionType m_option = eFriendOptionType::Friend;
    std::int32_t m_fuChouLingItemId = 40000013;

    void Init(eFriendOptionType option, std::shared_ptr<FriendData> data);
    void Clear();
    void Refresh();
    void SetSelected(bool selected);

    void OnRowClick();
    // Gives the operation button exactly the effect of a click on the row, so a change to
    // OnRowClick changes both.
    void OnOperationClick() { OnRowClick(); }
    void OnLookClick();
    void OnApplyClick();
    void OnChatClick();
    void OnAgreeClick();
    void OnRefuseClick();
    void OnEnemyOperationClick();
    void OnRevengeClick();
    // What the revenge confirmation goes on with: the token, the enemy's state and the map decide.
    void Revenge();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<FriendItem> s_class;
};

// One list tab of the friends panel.
class FriendOption : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_normal, m_disabled;
    Engine::Ref<Engine::UI::Label> m_normalText, m_disabledText;
    // Starts as Friend in every tab. The inline OnStart of MyFriend, NearbyPlayer and Enemy sets a
    // caption and nothing else, so an Enemy tab still says Friend here until something assigns
    // another value.
    eFriendOptionType m_option = eFriendOptionType::Friend;
    // One slot for all tabs, subclasses included, so it can name at most one tab at a time. Being
    // static, it does not start afresh with a new page.
    static inline Engine::Ref<FriendOption> s_selected;

    virtual void Normal();
    virtual void Disabled();
    void OnClick();

protected:
    void SetCaption(int language);

private:
    static const Engine::ClassInfo<FriendOption> s_class;
};

class MyFriend : public FriendOption {
protected:
    void OnStart() override { SetCaption(80001); }

private:
    static const Engine::ClassInfo<MyFriend> s_class;
};

// Unlike the other three tabs, this one has a member of its own and an OnStart that is not a bare
// caption call in the class body.
class FriendValidate : public FriendOption {
public:
    Engine::Ref<Engine::SceneObject> m_reminder;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<FriendValidate> s_class;
};

class NearbyPlayer : public FriendOption {
protected:
    void OnStart() override { SetCaption(80003); }

private:
    static const Engine::ClassInfo<NearbyPlayer> s_class;
};

class Enemy : public FriendOption {
protected:
    void OnStart() override { SetCaption(1090061); }

private:
    static const Engine::ClassInfo<Enemy> s_class;
};

// The add-by-name popup.
class AddFriend : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_title, m_cancelLabel, m_sureLabel;
    Engine::Ref<Engine::UI::InputField> m_input;
    static constexpr int kMaxVisible = 6;

    void Open();
    void CancelOnClick();
    void SureOnClick();
    void OnInputChange();

protected:
    void OnStart() override;

private:
    bool m_changing = false;
    static const Engine::ClassInfo<AddFriend> s_class;
};

// The friends page of the social window: one of the four lists of the social lists at a time.
class Friend : public PanelBase {
public:
    std::vector<Engine::Ref<FriendOption>> m_options;
    eFriendOptionType m_option = eFriendOptionType::Friend;
    // A view and not a copy: the page does not own the list, and const stops it from changing the
    // list through this pointer. FriendManager::Init clears and refills its vectors in place, so a
    // pointer to one of them survives a reload, but references and iterators into it do not.
    const FriendManager::Friends* m_friendData = nullptr;
    std::vector<Engine::Ref<FriendItem>> m_items;
    Engine::Ref<FriendItem> m_item;
    Engine::Ref<Menu> m_menu, m_enemyMenu;
    Engine::Ref<AddFriend> m_addNewFriend;
    std::shared_ptr<TimeTask> refreshCount;
    int leftSec = 10;

    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_addFriendBtn, m_agreeAllBtn, m_refuseAllBtn, m_refreshBtn;
    Engine::Ref<Engine::UI::Label> m_addFriendLabel, m_agreeAllLabel, m_refuseAllLabel, m_refreshLabel;
    Engine::Ref<Engine::UI::Label> m_countCaption, m_countValue, m_title;
    Engine::Ref<Engine::UI::Label> m_none;  // says the list shown is empty

    void Show() override;
    void Hide() override;
    void FriendOptionOnClick(eFriendOptionType option);
    void Refresh(eFriendOptionType option, bool resetPanel);
    void FriendInit(bool resetPanel);
    void OnFriendInit() { FriendInit(true); }
    // Hands on the option of the list that changed without comparing it with m_option, so Refresh
    // is also called for a list that is not on show.
    void OnFriendAdd(eFriendOptionType option) { Refresh(option, true); }
    // The id is the steady key here: FriendManager::FriendRefresh sorts again after an update, so
    // a position noted earlier may now belong to another player.
    void OnFriendUpdate(eFriendOptionType option, std::int64_t id);
    void OnFriendDelete(eFriendOptionType option);
    void FriendOnClick(FriendItem* row);
    void FriendOperation(FriendItem* row);
    void FriendChat(FriendItem* row);
    void PrivateChat(const std::string& name);
    void DeleteFriend(std::int64_t id, const std::string& name);
    void DeleteEnemy(std::int64_t id);
    void AgreeOnClick();
    void RefuseOnClick();
    void RefreshOnClick();
    void AddFriendOnClick();
    void RefreshTick();
    // Rows whose panel overflows spring back into view after a removal.
    void CorrectScroll();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    const FriendManager::Friends* ListShown() const;
    void RespondAll(int respond);
    bool m_countdown = false;
    static const Engine::ClassInfo<Friend> s_class;
};

#pragma once

#include <cstdint>
#include <vector>

#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/RewardActivityDataBase.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class Prop;
class SpriteArray;

// Index into a sprite-name list set in a layout, shared by the reward window, its panels and rows.
enum class UIRewardActivitySprite : int {
    ListButtonNormal = 0,
    ListButtonDisabled = 1,
    PrizeReachIcon = 2,
    PrizeReachButton = 3,
    PrizeNotReachedIcon = 4,
    PrizeNotReachedButton = 5,
};

// One right-hand panel of the reward-activity window; the window picks it by panel type and hands
// it only the events of the activity it shows.
class ActivityPanelBase : public Engine::Behaviour {
public:
    virtual std::int32_t activityId() const { return 0; }
    virtual eActivityPanelType panelType() const { return m_panelType; }
    virtual void Init(ActivityDataBase* data);
    virtual void UnInit();
    virtual void Open() {}
    virtual void Close() {}
    virtual void StateChange() {}
    virtual void ReceivePrizeSuccess(std::int32_t) {}
    virtual void ReceivePrizeFail(std::int32_t) {}
    virtual void PrizeRefresh(std::int32_t) {}

    Engine::Ref<Engine::UI::Label> m_activityTimeTitle;
    Engine::Ref<Engine::UI::Label> m_activityTimeContent;
    Engine::Ref<Engine::UI::Label> m_activityExplainTitle;
    Engine::Ref<Engine::UI::Label> m_activityExplainContent;
    eActivityPanelType m_panelType = eActivityPanelType::None;

protected:
    // Once, when the panel first becomes active: the two captions.
    void OnStart() override;
    // The part at `path` under this panel, or null.
    template <class T>
    T* Part(const char* path) const;
    Engine::SceneObject* PartObject(const char* path) const;

private:
    static const Engine::ClassInfo<ActivityPanelBase> s_class;
};

// What every prize row does with its claim button.
class PrizeItemBase : public Engine::Behaviour {
public:
    void Normal();
    // Greys the button out and hides its effect; rows whose rewards move with it lay them out again.
    void Disabled();
    void ReceivePrizeFail() { Normal(); }

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_BtnEffect;

protected:
    // Asks for prize `prizeIndex` (1-based) of activity `activityId` and disables the button.
    void SendClaim(std::int32_t activityId, std::int32_t prizeIndex);
    // As SendClaim, unless the bag has no room for `props`; answers whether it was sent.
    bool Claim(const std::vector<PropData>& props, std::int32_t activityId, std::int32_t prizeIndex);

    bool m_layoutOnDisable = false;
};

// A prize row of a panel: the activity as T and the prize as U, each null when of another class.
template <class T, class U>
class PrizeItem : public PrizeItemBase {
public:
    virtual void Init(ActivityDataBase* activityData, PrizeData* data) {
        m_activityData = dynamic_cast<T*>(activityData);
        m_data = dynamic_cast<U*>(data);
    }
    virtual void UnInit() { sceneObject()->set_active(false); }
    std::int32_t activityId() const { return m_activityData ? m_activityData->m_id : 0; }
    std::int32_t prizeIndex() const { return m_data ? m_data->prizeIndex() : 0; }
    // The claim button: this row's prize, when the bag has room.
    virtual void ButtonOnClick() { ClaimPrize(); }

    T* m_activityData = nullptr;
    U* m_data = nullptr;

protected:
    bool ClaimPrize() { return m_data && Claim(m_data->props(), activityId(), prizeIndex()); }
    void SendClaim() { PrizeItemBase::SendClaim(activityId(), prizeIndex()); }
};

// The common prize row with one claim button.
class ActivityPrizeItem : public PrizeItem<RewardActivityDataBase, PrizeData> {
public:
    void Init(ActivityDataBase* activityData, PrizeData* data) override;
    // The online countdown caption: "{0}" minutes and "{1}" seconds still to play.
    static std::string OnlineCaption(std::int32_t seconds);

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_condition;
    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    Engine::Ref<Engine::UI::Label> m_prize;
    Engine::Ref<Engine::SceneObject> m_yetReceive;
    Engine::Ref<SpriteArray> m_array;
    std::vector<Engine::Ref<Prop>> m_prop;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetButtonSprite(UIRewardActivitySprite sprite);
    bool m_bound = false;
    static const Engine::ClassInfo<ActivityPrizeItem> s_class;
};

/*
 * Gives the reward window's panels their common show, hide and caption behaviour, and runs the
 * standard prize row from layout lookup to claim. A row finds its widgets in OnCreate, and Init
 * then binds it to one prize and paints it by that prize's state. A click goes through
 * ButtonOnClick and Claim to SendClaim, which sends the request and greys the button. The row
 * holds plain pointers to its activity and prize, so both must outlive its use or be replaced by
 * another Init.
 */
#include "activity/hub/ActivityPanelBase.h"

#include <algorithm>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/OnlineGiftButtons.h"
#include "activity/hub/RewardActivityTypes.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/widgets/SpriteArray.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<ActivityPanelBase> ActivityPanelBase::s_class =
    Engine::ClassInfo<ActivityPanelBase>("ActivityPanelBase")
        .Field("m_panelType", &ActivityPanelBase::m_panelType);
const Engine::ClassInfo<ActivityPrizeItem> ActivityPrizeItem::s_class =
    Engine::ClassInfo<ActivityPrizeItem>("ActivityPrizeItem");

namespace {

constexpr int kTimeCaption = 730007;
constexpr int kExplainCaption = 730008;
constexpr int kClaim = 730009;
constexpr int kNotReached = 730010;
constexpr int kOnlineLeft = 80035;

}  // namespace

// --- the panel base ---

template <class T>
T* ActivityPanelBase::Part(const char* path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->sceneObject()->GetComponent<T>() : nullptr;
}

Engine::SceneObject* ActivityPanelBase::PartObject(const char* path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here. A panel that calls Part with a further type needs a line for it, or the link
// fails.
template Engine::UI::Label* ActivityPanelBase::Part<Engine::UI::Label>(const char*) const;
template Engine::UI::Grid* ActivityPanelBase::Part<Engine::UI::Grid>(const char*) const;

void ActivityPanelBase::OnStart() {
    if (Engine::UI::Label* title = m_activityTimeTitle.Get())
        UICommonMethod::SetLabel(title, GameHelpers::Language(kTimeCaption));
    if (Engine::UI::Label* title = m_activityExplainTitle.Get())
        UICommonMethod::SetLabel(title, GameHelpers::Language(kExplainCaption));
}

// The base ignores the activity and just shows the panel; an override that fills in content has to
// show it too, by calling this or by itself.
void ActivityPanelBase::Init(ActivityDataBase*) {
    sceneObject()->set_active(true);
}

void ActivityPanelBase::UnInit() {
    sceneObject()->set_active(false);
}

// --- the common prize row ---

void ActivityPrizeItem::OnCreate() {
    // Set for this row type so that Disabled also lays the reward grid out again; the base default
    // is false.
    m_layoutOnDisable = true;
    const auto find = [this](const char* path) -> Engine::SceneObject* {
        Engine::Transform* t = transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    };
    if (Engine::SceneObject* o = find("Icon"))
        m_icon = Engine::Ref<Engine::UI::Sprite>(o->GetComponent<Engine::UI::Sprite>());
    if (Engine::SceneObject* o = find("Condition"))
        m_condition = Engine::Ref<Engine::UI::Label>(o->GetComponent<Engine::UI::Label>());
    if (Engine::SceneObject* o = find("Button")) {
        m_button = Engine::Ref<Engine::UI::Button>(o->GetComponent<Engine::UI::Button>());
        m_buttonSprite = Engine::Ref<Engine::UI::Sprite>(o->GetComponent<Engine::UI::Sprite>());
    }
    if (Engine::SceneObject* o = find("Button/Label"))
        m_prize = Engine::Ref<Engine::UI::Label>(o->GetComponent<Engine::UI::Label>());
    if (Engine::SceneObject* o = find("Button/Effect"))
        m_BtnEffect = Engine::Ref<Engine::SceneObject>(o);
    if (Engine::SceneObject* o = find("Taken"))
        m_yetReceive = Engine::Ref<Engine::SceneObject>(o);
    m_array = Engine::Ref<SpriteArray>(sceneObject()->GetComponent<SpriteArray>());
    if (Engine::SceneObject* o = find("Rewards")) {
        m_grid = Engine::Ref<Engine::UI::Grid>(o->GetComponent<Engine::UI::Grid>());
        // Starts from an empty list so that a repeated run doesn't list the same widgets twice.
        m_prop.clear();
        for (int i = 0; i < o->transform()->childCount(); ++i)
            if (Prop* prop = o->transform()->GetChild(i)->sceneObject()->GetComponent<Prop>())
                m_prop.emplace_back(prop);
    }
    // AddOnClick adds a handler, so m_bound keeps a repeated OnCreate from binding the click
    // twice, which would claim twice per press.
    if (Engine::UI::Button* button = m_button.Get(); button && !m_bound) {
        button->AddOnClick([this] { ButtonOnClick(); });
        m_bound = true;
    }
}

// Sets the button's stored normal sprite and the visible face together, so that the two don't
// disagree when the button returns to its normal state. Without a sprite list both get an empty
// name.
void ActivityPrizeItem::SetButtonSprite(UIRewardActivitySprite sprite) {
    const std::string name = m_array ? (*m_array.Get())[sprite] : std::string();
    if (Engine::UI::Button* button = m_button.Get())
        button->set_normalSprite(name);
    if (Engine::UI::Sprite* face = m_buttonSprite.Get())
        face->set_spriteName(name);
}

// Negative time is held at 0, so a player past the goal doesn't see a minus sign. For example 125
// seconds gives 2 and 5, and -3 gives 0 and 0.
std::string ActivityPrizeItem::OnlineCaption(std::int32_t seconds) {
    const std::int32_t v = std::max(0, seconds);
    return Format(GameHelpers::Language(kOnlineLeft), v / 60, v % 60);
}

// Can run again on a row that showed another prize, which is why each state below sets the
// button's visibility and the taken mark explicitly. With null data the row is still shown, but
// its widgets keep what they held.
void ActivityPrizeItem::Init(ActivityDataBase* activityData, PrizeData* data) {
    PrizeItem::Init(activityData, data);
    if (m_data) {
        UICommonMethod::SetLabel(m_condition.Get(), m_data->conditionDes());
        const auto& props = m_data->props();
        // Widgets beyond the template are clones of the first.
        GameHelpers::Constitute(m_prop, static_cast<int>(props.size()), false);
        for (std::size_t i = 0; i < m_prop.size(); ++i)
            if (Prop* prop = m_prop[i].Get()) {
                if (i < props.size()) {
                    prop->sceneObject()->set_active(true);
                    prop->Set(props[i]);
                } else {
                    prop->Reset();
                    prop->sceneObject()->set_active(false);
                }
            }
        if (Engine::UI::Grid* grid = m_grid.Get())
            grid->Reposition();
        const std::string reach =
            m_array ? (*m_array.Get())[UIRewardActivitySprite::PrizeReachIcon] : std::string();
        const std::string notReached =
            m_array ? (*m_array.Get())[UIRewardActivitySprite::PrizeNotReachedIcon] : std::string();
        Engine::UI::Button* button = m_button.Get();
        switch (m_data->prizeState()) {
            case eActivityPrizeStateType::Can:
                UICommonMethod::SetActive(m_BtnEffect.Get(), true);
                if (Engine::UI::Sprite* icon = m_icon.Get())
                    icon->set_spriteName(reach);
                if (button)
                    button->sceneObject()->set_active(true);
                SetButtonSprite(UIRewardActivitySprite::PrizeReachButton);
                UICommonMethod::SetLabel(m_prize.Get(), GameHelpers::Language(kClaim));
                // An earlier claim or a Not state may have left the button disabled, so it has to
                // be enabled again here.
                Normal();
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
            case eActivityPrizeStateType::Yet:
                if (Engine::UI::Sprite* icon = m_icon.Get())
                    icon->set_spriteName(reach);
                // Hiding the button also hides its label and effect, which are its children, so
                // neither needs changing in this state.
                if (button)
                    button->sceneObject()->set_active(false);
                UICommonMethod::SetActive(m_yetReceive.Get(), true);
                break;
            case eActivityPrizeStateType::Not: {
                if (Engine::UI::Sprite* icon = m_icon.Get())
                    icon->set_spriteName(notReached);
                if (button)
                    button->sceneObject()->set_active(true);
                SetButtonSprite(UIRewardActivitySprite::PrizeNotReachedButton);
                std::string caption = GameHelpers::Language(kNotReached);
                if (m_activityData && m_activityData->type == eActivityType::Online) {
                    const bool counting = Online::data.lock().get() == m_data;
                    caption = OnlineCaption(counting ? m_data->condition() -
                                                           ActivityManager::instance().onlineTime()
                                                     : m_data->condition());
                }
                UICommonMethod::SetLabel(m_prize.Get(), caption);
                Disabled();
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
            }
        }
    }
    sceneObject()->set_active(true);
}

// Rewrites the countdown while an online prize is still Not. Once the state changes, the early
// return leaves the label to Init, so the claim caption isn't overwritten.
void ActivityPrizeItem::OnUpdate() {
    if (!m_data || !m_activityData || m_activityData->type != eActivityType::Online ||
        m_data->prizeState() != eActivityPrizeStateType::Not)
        return;
    UICommonMethod::SetLabel(m_prize.Get(),
                             OnlineCaption(m_data->condition() - ActivityManager::instance().onlineTime()));
}

// --- what every prize row shares ---

void PrizeItemBase::Normal() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(true);
}

// The effect goes off together with the button. Normal restores the button alone; the effect is
// lit again by the Can branch of Init.
void PrizeItemBase::Disabled() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(false);
    UICommonMethod::SetActive(m_BtnEffect.Get(), false);
    if (m_layoutOnDisable)
        if (Engine::UI::Grid* grid = m_grid.Get())
            grid->Reposition();
}

// Disabling right after the send stops a second click from sending the same claim while the answer
// is pending. ReceivePrizeFail enables the button again.
void PrizeItemBase::SendClaim(std::int32_t activityId, std::int32_t prizeIndex) {
    ProtoNetWorkMessage::c2gs_get_active_award request;
    request.set_id(activityId);
    request.set_order(prizeIndex);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_active_award);
    Disabled();
}

// The bag is checked first, so with a full bag nothing is sent, the button stays enabled and the
// caller gets false.
bool PrizeItemBase::Claim(const std::vector<PropData>& props, std::int32_t activityId,
                          std::int32_t prizeIndex) {
    if (GameHelpers::BagIsFull(props, true))
        return false;
    SendClaim(activityId, prizeIndex);
    return true;
}

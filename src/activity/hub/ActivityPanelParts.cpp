/*
 * Gathers the lookups, icon filling and button painting that reward panels and prize rows have in
 * common, plus the dialogs they open. A panel calls FindPanelParts and a row calls
 * FindPrizeRowParts to fill references it owns, passing null for the slots it doesn't keep.
 * Afterwards the painting helpers take those references on each refresh and skip the ones that are
 * empty, so a layout may leave parts out. Nothing is stored here; the state stays with the panel,
 * the row or the UI manager.
 */
#include "activity/hub/ActivityPanelParts.h"

#include <algorithm>
#include <type_traits>

#include "activity/hub/UIRewardActivity.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "pay/UIVipPrepaid.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/SpriteArray.h"
#include "ui/widgets/UICommonHint.h"

namespace ActivityPanelParts {

namespace {
constexpr int kCountdown = 730005;
constexpr int kCancel = 70002;
constexpr int kRecharge = 70339;
constexpr int kNoGold = 100016;
}  // namespace

Engine::Ref<Engine::SceneObject> Object(const Engine::Component* self, const char* path) {
    Engine::Transform* t = self->transform()->Find(path);
    return t ? Engine::Ref<Engine::SceneObject>(t->sceneObject()) : Engine::Ref<Engine::SceneObject>();
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(text);
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.Get())
        o->set_active(active);
}

Engine::Transform* FindPanelParts(ActivityPanelBase* panel, const PanelSlots& slots) {
    panel->m_activityTimeTitle = Part<Engine::UI::Label>(panel, "TimeTitle");
    panel->m_activityTimeContent = Part<Engine::UI::Label>(panel, "Time");
    panel->m_activityExplainTitle = Part<Engine::UI::Label>(panel, "ExplainTitle");
    panel->m_activityExplainContent = Part<Engine::UI::Label>(panel, "Explain");
    // T comes from the slot's type, so each slot is filled with the right kind of reference. A
    // scene object isn't a component and can't go through GetComponent, which is why it takes the
    // Object branch.
    const auto fill = [panel]<class T>(Engine::Ref<T>* slot, const char* path) {
        if (!slot)
            return;
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            *slot = Object(panel, path);
        else
            *slot = Part<T>(panel, path);
    };
    fill(slots.notOpen, "NotOpen");
    fill(slots.countdown, "Countdown");
    fill(slots.countdownTitle, "Countdown/Title");
    fill(slots.countdownTime, "Countdown/Time");
    fill(slots.prizes, "Prizes");
    // Same path as the line above: one slot keeps the object, this one the scroll view on it.
    fill(slots.prizeView, "Prizes");
    // Looked up even when no slot keeps it, because the return value needs its transform.
    const Engine::Ref<Engine::UI::Grid> grid = Part<Engine::UI::Grid>(panel, "Prizes/Grid");
    if (slots.grid)
        *slots.grid = grid;
    return grid ? grid->transform() : nullptr;
}

// Call this once per row: AddOnClick adds a handler, so a second call would make one press run the
// click twice. An empty click binds nothing.
void FindPrizeRowParts(PrizeItemBase* row, const PrizeRowSlots& slots, std::function<void()> click) {
    if (slots.icon)
        *slots.icon = Part<Engine::UI::Sprite>(row, "Icon");
    if (slots.condition)
        *slots.condition = Part<Engine::UI::Label>(row, "Condition");
    row->m_button = Part<Engine::UI::Button>(row, "Button");
    if (slots.buttonSprite)
        *slots.buttonSprite = Part<Engine::UI::Sprite>(row, "Button");
    if (slots.buttonLabel)
        *slots.buttonLabel = Part<Engine::UI::Label>(row, "Button/Label");
    if (slots.effect)
        row->m_BtnEffect = Object(row, "Button/Effect");
    if (slots.taken)
        *slots.taken = Object(row, "Taken");
    if (slots.array)
        *slots.array = Engine::Ref<SpriteArray>(row->sceneObject()->GetComponent<SpriteArray>());
    row->m_grid = Part<Engine::UI::Grid>(row, "Rewards");
    if (slots.rewards)
        CollectIcons(Object(row, "Rewards").Get(), *slots.rewards);
    if (Engine::UI::Button* button = row->m_button.Get(); button && click)
        button->AddOnClick(std::move(click));
}

// Each unit is taken from what the larger one leaves. With 93784 seconds left this gives 1 day, 2
// hours, 3 minutes and 4 seconds; a past end time gives four zeros.
std::string Countdown(std::int64_t endTime) {
    const std::int64_t left = std::max<std::int64_t>(0, endTime - GameHelpers::serverTime());
    return Format(GameHelpers::Language(kCountdown), left / 86400, left % 86400 / 3600, left % 3600 / 60,
                  left % 60);
}

// The list is emptied before the parent is tested, so a missing parent leaves no icons from an
// earlier call.
void CollectIcons(Engine::SceneObject* parent, std::vector<Engine::Ref<Prop>>& out) {
    out.clear();
    if (!parent)
        return;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        if (Prop* prop = parent->transform()->GetChild(i)->sceneObject()->GetComponent<Prop>())
            out.emplace_back(prop);
}

void FillIcons(std::vector<Engine::Ref<Prop>>& icons, const std::vector<PropData>& items,
               Engine::UI::Grid* grid) {
    GameHelpers::Constitute(icons, static_cast<int>(items.size()), false);
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (Prop* prop = icons[i].Get()) {
            if (i < items.size()) {
                prop->sceneObject()->set_active(true);
                prop->Set(items[i]);
            } else {
                prop->Reset();
                prop->sceneObject()->set_active(false);
            }
        }
    // Comes after the loop because showing and hiding icons changes what there is to lay out.
    if (grid)
        grid->Reposition();
}

std::string SpriteName(const SpriteArray* array, UIRewardActivitySprite index) {
    return array ? (*array)[index] : std::string();
}

void ShowClaimFace(ClaimFace face, const SpriteArray* array, Engine::UI::Button* button,
                   Engine::UI::Sprite* sprite, const Engine::Ref<Engine::UI::Label>& text,
                   const Engine::Ref<Engine::SceneObject>& taken,
                   const Engine::Ref<Engine::SceneObject>& effect) {
    constexpr int kClaim = 80044, kNotReached = 730010;
    // The mark and the effect are set before the button test, so they follow the state even in a
    // row without a button.
    SetActive(taken, face == ClaimFace::Taken);
    SetActive(effect, face == ClaimFace::Claimable);
    if (!button)
        return;
    button->sceneObject()->set_active(face != ClaimFace::Taken);
    // The button is hidden now, so its sprite, caption and enabled flag can stay as they were;
    // either of the other faces sets all three again.
    if (face == ClaimFace::Taken)
        return;
    const bool claimable = face == ClaimFace::Claimable;
    SetButtonFace(
        array, button, sprite,
        claimable ? UIRewardActivitySprite::PrizeReachButton : UIRewardActivitySprite::PrizeNotReachedButton);
    SetText(text, GameHelpers::Language(claimable ? kClaim : kNotReached));
    button->set_isEnabled(claimable);
}

void SetButtonFace(const SpriteArray* array, Engine::UI::Button* button, Engine::UI::Sprite* face,
                   UIRewardActivitySprite index) {
    const std::string name = SpriteName(array, index);
    if (button)
        button->set_normalSprite(name);
    if (face)
        face->set_spriteName(name);
}

void SetSprite(Engine::UI::Sprite* sprite, const SpriteArray* array, UIRewardActivitySprite index) {
    if (sprite)
        sprite->set_spriteName(SpriteName(array, index));
}

// Uses the same show style and camera as the OpenUI call in Confirm; change the two together.
void CloseConfirm() {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void Confirm(const std::string& text, int rightLabel, std::function<void()> rightAction) {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // If the dialog can't be opened, there is no button to press and rightAction never runs.
    if (!hint)
        return;
    hint->SetHint(
        HintType::Both | HintType::Text, text, GameHelpers::Language(kCancel), [] { CloseConfirm(); },
        GameHelpers::Language(rightLabel),
        [action = std::move(rightAction)] {
            // Closes before acting, because the action may itself open this same dialog, which a
            // later close would take down again.
            CloseConfirm();
            if (action)
                action();
        });
}

void OpenPrepaid() {
    if (UIVipPrepaid* vip =
            UIManager::instance().Open<UIVipPrepaid, UIRewardActivity>(false, false, ePanelShowStyle::Nomal))
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

// With an empty openRecharge the right button just closes the dialog.
void GoldShortage(std::function<void()> openRecharge) {
    Confirm(GameHelpers::Language(kNoGold), kRecharge, std::move(openRecharge));
}

}  // namespace ActivityPanelParts

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "items/model/PropData.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

// Small pieces the reward-window panels and their rows share.
namespace Engine::UI {
class ScrollView;
}

namespace ActivityPanelParts {

// The component of type T on the part at `path` under `self`, or an empty reference.
template <class T>
Engine::Ref<T> Part(const Engine::Component* self, const char* path) {
    Engine::Transform* t = self->transform()->Find(path);
    T* found = t ? t->sceneObject()->GetComponent<T>() : nullptr;
    return found ? Engine::Ref<T>(found) : Engine::Ref<T>();
}
Engine::Ref<Engine::SceneObject> Object(const Engine::Component* self, const char* path);
// Fill or show a part that the layout may lack.
void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text);
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

// The rows of type T among the children of `parent`, in order.
template <class T>
void CollectRows(Engine::Transform* parent, std::vector<Engine::Ref<T>>& out) {
    out.clear();
    if (!parent)
        return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (T* row = parent->GetChild(i)->sceneObject()->GetComponent<T>())
            out.emplace_back(row);
}

// Where a reward panel keeps the parts that every such panel finds under the same paths; a null
// slot is a part the panel does not keep.
struct PanelSlots {
    Engine::Ref<Engine::UI::Label>* notOpen = nullptr;
    Engine::Ref<Engine::SceneObject>* countdown = nullptr;
    Engine::Ref<Engine::UI::Label>* countdownTitle = nullptr;
    Engine::Ref<Engine::UI::Label>* countdownTime = nullptr;
    Engine::Ref<Engine::SceneObject>* prizes = nullptr;
    Engine::Ref<Engine::UI::ScrollView>* prizeView = nullptr;
    Engine::Ref<Engine::UI::Grid>* grid = nullptr;
};
// The captions of `panel` and the parts of `slots`; answers the prize grid's transform (the
// rows' parent), or null.
Engine::Transform* FindPanelParts(ActivityPanelBase* panel, const PanelSlots& slots);

// Where a prize row keeps the parts that every such row finds under the same paths; a null slot
// is a part the row does not keep. The row's claim button ("Button") and reward grid ("Rewards")
// are always found, and the button's click runs `click`.
struct PrizeRowSlots {
    Engine::Ref<Engine::UI::Sprite>* icon = nullptr;
    Engine::Ref<Engine::UI::Label>* condition = nullptr;
    Engine::Ref<Engine::UI::Sprite>* buttonSprite = nullptr;
    Engine::Ref<Engine::UI::Label>* buttonLabel = nullptr;
    // The row's own m_BtnEffect takes "Button/Effect".
    bool effect = false;
    Engine::Ref<Engine::SceneObject>* taken = nullptr;
    Engine::Ref<SpriteArray>* array = nullptr;
    std::vector<Engine::Ref<Prop>>* rewards = nullptr;
};
void FindPrizeRowParts(PrizeItemBase* row, const PrizeRowSlots& slots, std::function<void()> click);

// Time left until `endTime` (server seconds), never below 0, as days, hours, minutes, seconds.
std::string Countdown(std::int64_t endTime);

// Exactly as many shown icons as items (cloning the first for missing ones); extras are cleared
// and hidden; the grid lays them out again.
void FillIcons(std::vector<Engine::Ref<Prop>>& icons, const std::vector<PropData>& items,
               Engine::UI::Grid* grid);
// The item icons among the children of `parent`.
void CollectIcons(Engine::SceneObject* parent, std::vector<Engine::Ref<Prop>>& out);

// The sprite name at `index`, empty without a list.
std::string SpriteName(const SpriteArray* array, UIRewardActivitySprite index);
// The button's normal sprite and its face take the sprite at `index`.
void SetButtonFace(const SpriteArray* array, Engine::UI::Button* button, Engine::UI::Sprite* face,
                   UIRewardActivitySprite index);
void SetSprite(Engine::UI::Sprite* sprite, const SpriteArray* array, UIRewardActivitySprite index);

// A tier row's claim button by its state: claimed hides it behind the taken mark; not reached
// shows it disabled ("730010"); claimable shows it enabled ("80044") with its effect.
enum class ClaimFace { Taken, NotReached, Claimable };
void ShowClaimFace(ClaimFace face, const SpriteArray* array, Engine::UI::Button* button,
                   Engine::UI::Sprite* sprite, const Engine::Ref<Engine::UI::Label>& text,
                   const Engine::Ref<Engine::SceneObject>& taken,
                   const Engine::Ref<Engine::SceneObject>& effect);

// The common two-button dialog (left 70002 closes it); the right button closes it, then acts.
void Confirm(const std::string& text, int rightLabel, std::function<void()> rightAction);
void CloseConfirm();
// The VIP and recharge window on its recharge page, returning to the reward window on close.
void OpenPrepaid();
// The dialog of a gold shortage: text 100016; the right button (70339) runs `openRecharge`.
void GoldShortage(std::function<void()> openRecharge);

}  // namespace ActivityPanelParts

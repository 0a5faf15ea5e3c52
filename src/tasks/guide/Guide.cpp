/*
 * Plays one guide step at a time on an overlay, reading the step from UGuideData. ShowGuide,
 * called through the TriggerNextGuide event, either shows one of two built-in pages or starts
 * WaitTrans, which polls for the target and then has CloneTrans lift and hook it. From then on
 * OnUpdate keeps the box, arrow and text fitted to TriggerTrans. A use of the target comes back
 * through OnPress or OnPressTrue, the item page answers through UseBtnCallBack, and OverGuide ends
 * a step early. Release undoes what was added to the target and needs TriggerTrans still set to do
 * so.
 */
#include "tasks/guide/Guide.h"

#include <vector>

#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/eItemType.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Layers.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "protocol/block_17xxx.pb.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/ChangePos.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// The keys are plain strings, so renaming a member here does not rename the key it is registered
// under.
const Engine::ClassInfo<Guide> Guide::s_class = Engine::ClassInfo<Guide>("Guide")
                                                    .Field("BlackBox", &Guide::BlackBox)
                                                    .Field("Birth", &Guide::Birth)
                                                    .Field("m_BirthTexture", &Guide::m_BirthTexture)
                                                    .Field("NewGoods", &Guide::NewGoods)
                                                    .Field("GoodsLabel", &Guide::GoodsLabel)
                                                    .Field("GoodsIcon", &Guide::GoodsIcon)
                                                    .Field("UseBtn", &Guide::UseBtn)
                                                    .Field("Neicefanli", &Guide::Neicefanli)
                                                    .Field("Finger", &Guide::Finger)
                                                    .Field("SquareBox", &Guide::SquareBox)
                                                    .Field("RoundBox", &Guide::RoundBox)
                                                    .Field("ArrowsBox", &Guide::ArrowsBox)
                                                    .Field("DescLabel", &Guide::DescLabel)
                                                    .Field("mLabelSprite", &Guide::mLabelSprite)
                                                    .Field("MoveGuide", &Guide::MoveGuide)
                                                    .Field("OverBtn", &Guide::OverBtn);

namespace {

constexpr int kBirthStep = 1;
constexpr int kNewGoodsStep = 2;
constexpr int kDragStep = 3;
constexpr int kNoSearchStep = 8;
constexpr int kSkillSlotStep = 13;
constexpr int kExtraPanelDepth = 10;

// The layer only the guide camera draws and hit-tests (mask 2048).
int GuideLayer() {
    // Used only when no layer is named "Guide" yet: bit 11 gives 1 << 11 = 2048, the camera's
    // mask. Once defined, the name lookup above finds it.
    constexpr int kGuideLayer = 11;
    const int layer = Engine::Layers::FromName("Guide");
    if (layer >= 0)
        return layer;
    Engine::Layers::Define(kGuideLayer, "Guide");
    return kGuideLayer;
}
int UILayer() {
    return Engine::Layers::FromName("UI");
}

// The object and everything below it, inactive parts too.
void Layer(Engine::SceneObject* go, int layer) {
    // A negative layer means the name was not found, and the tree then keeps the layers it has.
    if (!go || layer < 0)
        return;
    go->set_layer(layer);
    Engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        Layer(t->GetChild(i)->sceneObject(), layer);
}

void Active(Engine::Component* c, bool on) {
    if (c)
        c->sceneObject()->set_active(on);
}
void Active(Engine::SceneObject* go, bool on) {
    if (go)
        go->set_active(on);
}

// The finger's position animation, when it has one.
Engine::UI::TweenPosition* FingerTween(Engine::SceneObject* finger) {
    // The true argument is there to reach a tween on an inactive child, as the finger's parts may
    // be hidden when this is asked.
    return finger ? finger->GetComponentInChildren<Engine::UI::TweenPosition>(true) : nullptr;
}

// Each window the guide may have lifted onto its layer goes back.
void WindowToLayer(Engine::Component* window, int layer, bool onlyActive) {
    if (window && (!onlyActive || window->sceneObject()->activeInHierarchy()))
        Layer(window->sceneObject(), layer);
}

}  // namespace

// Both handlers are tied to this object, so OnDestroy has to remove the same pairs; m_subscribed
// records that there is something to remove.
void Guide::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::TriggerNextGuide, this, &Guide::ShowGuide);
    hub.AddEvent(UIEventEnum::OverGuide, this, &Guide::OverGuide);
    m_subscribed = true;
}

void Guide::OnDestroy() {
    if (m_subscribed) {
        UIEventManager& hub = UIEM::instance();
        hub.RemoveEvent(UIEventEnum::TriggerNextGuide, this, &Guide::ShowGuide);
        hub.RemoveEvent(UIEventEnum::OverGuide, this, &Guide::OverGuide);
        m_subscribed = false;
    }
    // The skill slot event has its own flag, because it is subscribed only during that one step
    // and not in OnCreate.
    StopSkillSlotListen();
}

void Guide::OnStart() {
    // Assigning onClick replaces whatever handler the listener held, unlike the wrapping done in
    // CloneTrans.
    if (Engine::SceneObject* use = UseBtn.Get())
        Engine::UI::EventListener::Get(use)->onClick = [this](Engine::SceneObject* go) {
            UseBtnCallBack(go);
        };
    // The player's way out of any step.
    if (Engine::SceneObject* over = OverBtn.Get())
        Engine::UI::EventListener::Get(over)->onClick = [this](Engine::SceneObject*) { OverGuide(); };
    transform()->set_localPosition({0, 0, -1000});
    // The whole overlay draws and takes touches through the guide camera.
    Layer(sceneObject(), GuideLayer());
}

// Stores the target's size for OnUpdate, which sizes the box from it. A widget wins over a
// collider; the collider's size is cut to whole units, so 99.9 becomes 99. A target with neither
// leaves the last size in place.
void Guide::ReadSize() {
    Engine::Transform* target = TriggerTrans.Get();
    if (!target)
        return;
    if (auto* widget = target->sceneObject()->GetComponent<Engine::UI::Widget>()) {
        m_TriggerTransWidth = widget->width();
        m_triggerTransHeight = widget->height();
    } else if (auto* box = target->sceneObject()->GetComponent<Engine::BoxCollider>()) {
        m_TriggerTransWidth = static_cast<int>(box->size().x);
        m_triggerTransHeight = static_cast<int>(box->size().y);
    }
}

// Dresses the overlay from the current step. The built-in pages call it straight from ShowGuide,
// while a searched step gets it from WaitTrans, after its target has been found and lifted.
void Guide::SetPieces() {
    const GuideGroup& step = UGuideData::instance().CurrentGuideGroup;
    SetBlackBox(step.Alpha);
    SetFinger(step.OffsetX, step.OffsetY);
    SetBox(step.BoxType, step.BoxWidth, step.BoxHight);
    SetDesc(step.Desc);
}

// Starts the step that CurrentIndex names. Each path raises StartGuide before it returns, and the
// pages of the previous step are hidden first so that no two show together.
void Guide::ShowGuide() {
    UGuideData& data = UGuideData::instance();
    const GuideGroup& step = data.CurrentGuideGroup;
    const int index = data.CurrentIndex;
    Active(Birth.Get(), false);
    Active(MoveGuide.Get(), false);
    Active(NewGoods.Get(), false);
    Active(OverBtn.Get(), true);
    // Cleared here so that an ending still pending from the previous step cannot close this one in
    // the next OnUpdate.
    m_endWithoutTarget = false;
    if (index == kBirthStep) {
        TrackGameSDKManager::instance().CheckstartFTUE();
        Active(Birth.Get(), true);
        if (Engine::UI::Texture* texture = m_BirthTexture.Get())
            texture->set_mainTexture("UITexture/ui_guide_bk_01", texture->width(), texture->height());
        // The first page offers no way out except its begin button, so the over button shown above
        // is hidden again.
        Active(OverBtn.Get(), false);
        Engine::Transform* begin = Birth ? Birth->transform()->Find("BeginBtn") : nullptr;
        // ReadSize measures TriggerTrans, so the target must be stored before the call.
        TriggerTrans = begin;
        ReadSize();
        if (begin) {
            // This step does not set m_listenerWrapped; Release recognises it by m_liftedStep and
            // puts the old onClick back on that ground.
            m_liftedStep = index;
            Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(begin->sceneObject());
            // The old handler is kept for Release but not run by the new one, which differs from
            // the wrapped targets in CloneTrans.
            m_previous = listener->onClick;
            listener->onClick = [this](Engine::SceneObject* go) { OnPress(go); };
        }
    } else if (index == kNewGoodsStep) {
        if (Engine::UI::Texture* texture = m_BirthTexture.Get())
            texture->set_mainTexture("", 0, 0);
        Active(NewGoods.Get(), true);
        const auto stacks = GameHelpers::playerData().m_items.GetPackageIDItem(kNewGoodsItemID);
        // Several stacks may hold the item; the first one is offered, and UseBtnCallBack later
        // works on this same stack.
        UseItem = stacks.empty() ? nullptr : stacks.front();
        if (!UseItem) {
            // The gift was opened (or never came): a page with nothing on it would only hold the
            // player, so the step ends as done.
            Active(NewGoods.Get(), false);
            // The step is not ended inside this call: the flag makes the next OnUpdate call
            // OverGuide, after StartGuide has been raised.
            m_endWithoutTarget = true;
            TrackEM::instance().OnEvent(TrackEventEnum::StartGuide);
            return;
        }
        if (Engine::UI::Label* label = GoodsLabel.Get())
            label->set_text(UseItem ? UseItem->Description() : std::string());
        if (Engine::UI::Sprite* icon = GoodsIcon.Get())
            icon->set_spriteName(UseItem ? UseItem->Icon() : std::string());
        const bool paid = data.Pay_Count != 0;
        if (Engine::UI::Label* label = Neicefanli.Get()) {
            // The label's parent is switched rather than the label alone, so whatever surrounds
            // the text goes with it when nothing was paid.
            if (Engine::Transform* parent = label->transform()->parent())
                parent->sceneObject()->set_active(paid);
            label->set_text(paid ? Format(GameHelpers::Language(901081), data.Pay_Count, data.Rebate_Count)
                                 : std::string());
        }
    } else {
        // Only one search may run. An older one left going could still find its own path and set
        // TriggerTrans for a step that is over.
        if (m_search.running())
            StopRoutine(m_search);
        if (index != kNoSearchStep && !step.Pos.empty())
            m_search = StartRoutine(WaitTrans(step.Pos));
        else
            m_endWithoutTarget = true;  // nothing to press would end it
        TrackEM::instance().OnEvent(TrackEventEnum::StartGuide);
        // Returns before SetPieces, since there is nothing to frame yet; WaitTrans calls it once
        // the target is known.
        return;
    }
    SetPieces();
    TrackEM::instance().OnEvent(TrackEventEnum::StartGuide);
}

void Guide::SetBlackBox(int type) {
    Engine::UI::Sprite* box = BlackBox.Get();
    if (!box)
        return;
    // Type 0 dims the screen strongly (66% black) and type 1 barely (10%); another type leaves the
    // colour as it was.
    if (type == 0)
        box->set_color({0, 0, 0, 0.66f});
    else if (type == 1)
        box->set_color({0, 0, 0, 0.1f});
}

// Only shows the finger. The offsets are not used here: OnUpdate applies the step's offsets to the
// box and copies the resulting position to the finger.
void Guide::SetFinger(float, float) {
    Active(Finger.Get(), true);
}

// Picks which sprite OnUpdate will place. Both are hidden first, so at most one frame shows; the
// sizes are added in OnUpdate, where the target's own size is known.
void Guide::SetBox(int type, int, int) {
    Active(SquareBox.Get(), false);
    Active(RoundBox.Get(), false);
    if (type == 1)
        m_Sprite = SquareBox;
    else if (type == 2)
        m_Sprite = RoundBox;
    Active(m_Sprite.Get(), true);
}

void Guide::SetDesc(int Desc) {
    // A step with no words of its own shows no empty bubble beside the box.
    if (Engine::UI::Label* label = DescLabel.Get()) {
        // Text id 0 stands for no text and is not looked up.
        label->set_text(Desc == 0 ? std::string() : GameHelpers::Language(Desc));
        label->sceneObject()->set_active(Desc != 0);
        // A step with no target is not placed each frame: its text's background is fitted here.
        if (Engine::UI::Sprite* back = mLabelSprite.Get()) {
            // The same fitting as in OnUpdate, with 30 extra units of width and three times the
            // label's height; a change to one belongs in the other.
            back->set_width(label->width() + 30);
            back->set_height(label->height() * 3);
        }
    }
}

// Runs as a coroutine across many frames, so the path is taken by value: a reference into the
// current step could change or die between two waits.
Engine::Routine Guide::WaitTrans(std::string pos) {
    float elapsed = 0;
    co_await Engine::Seconds{Engine::Time::delta()};
    Engine::Transform* found = nullptr;
    // The root may not exist yet, so it is tested before it is asked. The loop goes on until the
    // path resolves to a real transform.
    while (!(UIRootInstrance::HasInstance() && UIRootInstrance::instance()->CheakPos(pos, found) && found)) {
        elapsed += Engine::Time::delta();
        // The frame times are summed and the search gives up at 8 seconds: at a steady 0.02 s per
        // frame that is about 400 tries. The step is then marked to end, so a path that never
        // appears does not hold the player.
        if (elapsed >= kSearchSeconds) {
            DebugHelper::LogError(DebugTypeEnum::UI, Format("找不到路径{0}", pos), false);
            m_endWithoutTarget = true;
            co_return;
        }
        co_await Engine::Seconds{Engine::Time::delta()};
    }
    TriggerTrans = found;
    ReadSize();
    // Brings the bar that holds the target into view. The first match wins: the top-right and
    // bottom bars are matched by a part of the path, while the auto-fight and HpMp targets need
    // the whole path and have the bottom bar and open windows closed instead.
    if (pos.find(TopRightButtonPath) != std::string::npos) {
        UIEM::instance().OnEvent(UIEventEnum::TopRightOpen);
    } else if (pos == AutoFightPath || pos == HpMpPath) {
        UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
        UIManager::instance().CloseAllUI();
        UIRootInstrance::instance()->ShieldAllUI(true);
    } else if (pos.find(BottomBtn) != std::string::npos) {
        UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
    }
    // One frame passes so that the bars and windows just switched can react. The target may be
    // destroyed meanwhile, hence the second look at TriggerTrans.
    co_await Engine::NextFrame{};
    if (!TriggerTrans)
        co_return;
    CloneTrans();
    SetPieces();
    // Targets outside the centre anchor get a ChangePos on the arrow, text and boxes.
    // AutoFightPath starts at the bottom right and qualifies; HpMpPath lies under Anchor(Center)
    // and does not. The check for an existing one prevents duplicates, and RemoveChangePos takes
    // them off again.
    if (pos.find("Anchor(Center)") == std::string::npos)
        for (Engine::Component* piece : std::vector<Engine::Component*>{ArrowsBox.Get(), DescLabel.Get(),
                                                                        SquareBox.Get(), RoundBox.Get()})
            if (piece && !piece->sceneObject()->GetComponent<ChangePos>())
                piece->sceneObject()->AddComponent<ChangePos>()->setBool(false);
    // The finger gets its ChangePos whatever the anchor is.
    if (Engine::SceneObject* finger = Finger.Get(); finger && !finger->GetComponent<ChangePos>())
        finger->AddComponent<ChangePos>()->setBool(false);
}

// Makes no copy: the real target is moved to the guide layer, hooked and given a panel depth. Each
// change is recorded in a member so that Release can take back just that change.
void Guide::CloneTrans() {
    Engine::Transform* target = TriggerTrans.Get();
    if (!target)
        return;
    const int index = UGuideData::instance().CurrentIndex;
    // Release decides by this stored step which handler to restore, not by CurrentIndex.
    m_liftedStep = index;
    Engine::SceneObject* go = target->sceneObject();
    Layer(go, GuideLayer());
    // The drag step counts as done when the drag ends, so onDragEnd is hooked and a plain click
    // does not finish it.
    if (index == kDragStep) {
        Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(go);
        m_previous = listener->onDragEnd;
        // The lambda needs its own copy, because Release empties m_previous.
        auto previous = m_previous;
        listener->onDragEnd = [this, previous](Engine::SceneObject* sender) {
            // The target's own handler runs first, so its normal action has happened before
            // OnPress closes the step.
            if (previous)
                previous(sender);
            OnPress(sender);
        };
        m_listenerWrapped = true;
    } else if (index != kSkillSlotStep) {
        // A Button takes an additional handler, removed later by its handle. Anything else has a
        // single onClick slot, which must be wrapped and restored.
        if (auto* button = go->GetComponent<Engine::UI::Button>()) {
            m_clickHandle = button->AddOnClick([this, go] { OnPress(go); });
        } else {
            Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(go);
            m_previous = listener->onClick;
            auto previous = m_previous;
            listener->onClick = [this, previous](Engine::SceneObject* sender) {
                if (previous)
                    previous(sender);
                OnPress(sender);
            };
            m_listenerWrapped = true;
        }
    }
    if (index == kSkillSlotStep) {
        // Pressing the target does not finish this step: it gets no click hook, and the
        // GuideSkillSlot event ends it through OnPressTrue.
        UIEM::instance().AddEvent(UIEventEnum::GuideSkillSlot, this, &Guide::OnPressTrue);
        m_skillSlotHeard = true;
        Engine::Transform* slots = nullptr;
        if (UIRootInstrance::HasInstance() && UIRootInstrance::instance()->CheakPos(SkillSlotsPath, slots) &&
            slots) {
            // The slots are lifted as well as the target, so that both take touches; the reference
            // lets PutBackWindows lower them again.
            SkillSlots = slots;
            Layer(slots->sceneObject(), GuideLayer());
        }
        if (Engine::UI::TweenPosition* tween = FingerTween(Finger.Get())) {
            // In this step the finger plays its own movement, which is why OnUpdate leaves its
            // position alone.
            tween->set_enabled(true);
            tween->PlayForward();
        }
    } else {
        Engine::UI::Panel* panel = go->GetComponent<Engine::UI::Panel>();
        if (!panel) {
            panel = go->AddComponent<Engine::UI::Panel>();
            // Set only when the panel was created here, so Release never destroys a panel the
            // target already owned.
            m_extraPanel = panel;
        }
        panel->set_depth(kExtraPanelDepth);
    }
    // Done last, so that whatever reacts to activation sees the final layer, handlers and panel.
    go->set_active(false);
    go->set_active(true);
}

// Ends a step that has no target, then refits the overlay each frame, since the target may move or
// change size and other code may reset its layer.
void Guide::OnUpdate() {
    if (m_endWithoutTarget) {
        // A step with nothing to press ends rather than holding the player; the fly-shoes step
        // waits for its route.
        m_endWithoutTarget = false;
        // The flag is cleared before the test, so a fly-shoes step that waits is not tested again
        // on each frame.
        const UGuideData& data = UGuideData::instance();
        if (!(data.IsFlyGuideTager && data.CurrentIndex == data.FlyGuideIndex)) {
            OverGuide();
            return;
        }
    }
    const int guide = GuideLayer();
    if (guide >= 0 && sceneObject()->layer() != guide)
        sceneObject()->set_layer(guide);
    Engine::Transform* target = TriggerTrans.Get();
    if (target) {
        ReadSize();
        if (Engine::UI::Sprite* box = m_Sprite.Get()) {
            const GuideGroup& step = UGuideData::instance().CurrentGuideGroup;
            Engine::Transform* bt = box->transform();
            // Placing the box under the target for a moment lets the step's offsets count in the
            // target's own space. Going back under the overlay with the world position kept turns
            // them into overlay coordinates, which the finger and arrow then use.
            bt->SetParent(target, false);
            bt->set_localPosition({step.OffsetX, step.OffsetY, 0});
            bt->set_localScale(target->localScale());
            // The step's sizes are margins on top of the target: a target 100 wide with BoxWidth
            // 20 gives a box of 120.
            box->set_width(m_TriggerTransWidth + step.BoxWidth);
            box->set_height(m_triggerTransHeight + step.BoxHight);
            bt->SetParent(transform(), true);
            const Engine::Vector3 at = bt->localPosition();
            if (UGuideData::instance().CurrentIndex != kSkillSlotStep)
                if (Engine::SceneObject* finger = Finger.Get())
                    finger->transform()->set_localPosition(at);
            Engine::UI::Sprite* arrow = ArrowsBox.Get();
            Engine::UI::Label* text = DescLabel.Get();
            const int half = box->width() / 2;
            if (arrow) {
                // The arrow and text go toward the middle of the screen. With a box 120 wide at x
                // = -200, an arrow 50 wide sits at -200 + 60 = -140 and the text starts at -90,
                // pivoted left. At x = 200 it mirrors to 140 and 90, with the arrow unturned and
                // the text pivoted right.
                const bool left = at.x < 0;
                arrow->transform()->set_localRotation(Engine::Quaternion::Euler(0, left ? 180.f : 0.f, 0));
                arrow->set_pivot(Engine::UI::Pivot::Right);
                arrow->transform()->set_localPosition({left ? at.x + half : at.x - half, at.y, at.z});
                if (text) {
                    const Engine::Vector3 a = arrow->transform()->localPosition();
                    const float w = static_cast<float>(arrow->width());
                    text->set_pivot(left ? Engine::UI::Pivot::Left : Engine::UI::Pivot::Right);
                    text->transform()->set_localPosition({left ? a.x + w : a.x - w, a.y, a.z});
                }
            }
            if (Engine::UI::Sprite* back = mLabelSprite.Get(); back && text) {
                back->set_width(text->width() + 30);
                back->set_height(text->height() * 3);
                back->set_pivot(text->pivot());
                // The shift of 15 is half of the extra 30 in width and goes toward the pivot side,
                // so the margin is shared between both ends.
                back->transform()->set_localPosition(
                    {text->pivot() == Engine::UI::Pivot::Left ? -15.f : 15.f, 0, 0});
            }
        }
        // Only the root's layer is compared; when it has changed, the whole tree is lifted again.
        if (guide >= 0 && target->sceneObject()->layer() != guide)
            Layer(target->sceneObject(), guide);
    }
    // A hint that opens during a step would sit on the UI layer, out of reach of the guide camera,
    // so it is lifted while it shows. PutBackWindows lowers it.
    if (UICommonHint* hint = UIManager::instance().GetUI<UICommonHint>())
        WindowToLayer(hint, guide, true);
}

// May be called at any time: the flag makes a second call do nothing, which OnDestroy, OnPressTrue
// and OverGuide rely on.
void Guide::StopSkillSlotListen() {
    if (!m_skillSlotHeard)
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::GuideSkillSlot, this, &Guide::OnPressTrue);
    m_skillSlotHeard = false;
}

// The target goes back to the UI layer without what the guide added to it.
void Guide::Release(bool removePanel) {
    // The target may already be destroyed; then there is nothing to undo on it, but the records
    // below are still cleared so that they cannot be applied to the next target.
    Engine::Transform* target = TriggerTrans.Get();
    if (target) {
        Engine::SceneObject* go = target->sceneObject();
        Layer(go, UILayer());
        // -1 means no click handler was added.
        if (m_clickHandle >= 0)
            if (auto* button = go->GetComponent<Engine::UI::Button>())
                button->RemoveOnClick(m_clickHandle);
        // The birth step is named apart because ShowGuide hooks its button without setting
        // m_listenerWrapped.
        if (m_listenerWrapped || m_liftedStep == kBirthStep) {
            // The target's own handler comes back.
            Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(go);
            if (m_liftedStep == kDragStep)
                listener->onDragEnd = m_previous;
            else
                listener->onClick = m_previous;
        }
        if (removePanel)
            if (Engine::UI::Panel* panel = m_extraPanel.Get())
                Engine::DestroyNow(panel);
    }
    m_clickHandle = -1;
    m_listenerWrapped = false;
    m_previous = nullptr;
    m_extraPanel = nullptr;
    // Cleared last, since all the work above depends on it. With it empty, OnUpdate stops fitting
    // the box.
    TriggerTrans = nullptr;
}

// Counterpart of the last part of WaitTrans; pieces without a ChangePos are passed over, so it can
// run after any step.
void Guide::RemoveChangePos() {
    for (Engine::Component* piece :
         std::vector<Engine::Component*>{SquareBox.Get(), RoundBox.Get(), ArrowsBox.Get(), DescLabel.Get()})
        if (piece)
            if (ChangePos* change = piece->sceneObject()->GetComponent<ChangePos>())
                Engine::DestroyNow(change);
    if (Engine::SceneObject* finger = Finger.Get())
        if (ChangePos* change = finger->GetComponent<ChangePos>())
            Engine::DestroyNow(change);
}

// Lowers the windows and slots that share the guide layer during a step. The tips and the hint are
// moved only while visible, the title even when hidden.
void Guide::PutBackWindows() {
    UIManager& ui = UIManager::instance();
    WindowToLayer(ui.GetUI("UIEquipmentTips"), UILayer(), true);
    WindowToLayer(ui.GetUI<UICommonHint>(), UILayer(), true);
    WindowToLayer(ui.GetUI("UITitle"), UILayer(), false);
    if (Engine::Transform* slots = SkillSlots.Get())
        Layer(slots->sceneObject(), UILayer());
    SkillSlots = nullptr;
    if (Engine::UI::TweenPosition* tween = FingerTween(Finger.Get()))
        tween->set_enabled(false);
    RemoveChangePos();
}

// Ends the step after its target was used. Without a target it still closes the step, but skips
// the release and the tracking.
void Guide::OnPress(Engine::SceneObject*) {
    UGuideData& data = UGuideData::instance();
    const int index = data.CurrentIndex;
    // Worked out before Release, which empties TriggerTrans.
    const bool startTask = TriggerTrans && index == kBirthStep;
    if (TriggerTrans) {
        // The skill slot step never gets an added panel, so there is none to remove.
        Release(index != kSkillSlotStep);
        if (startTask)
            TrackEM::instance().OnEvent(TrackEventEnum::TrackCustomEvent1, std::string("点击事件"),
                                        std::string("开始征途"), GameHelpers::playerInfo().m_ID);
        TrackEM::instance().OnEvent(TrackEventEnum::OnClickGuide, std::to_string(index));
    }
    RemoveChangePos();
    data.OverGuide();
    // The task runs once the page is gone: while a step shows, a task's run holds back.
    if (startTask)
        UIEM::instance().OnEvent(UIEventEnum::AutoTaskByEvent);
    // After the birth page the automatic task carries on, so no next guide is asked for here.
    if (index != kBirthStep)
        data.TriggerGuide();
}

void Guide::OnPressTrue(bool b) {
    // False leaves the step open and the subscription in place, so a later true can still finish
    // it.
    if (!b)
        return;
    if (TriggerTrans) {
        // Lowering the layer is enough: for this step CloneTrans adds neither a click hook nor a
        // panel to the target.
        if (Engine::Transform* target = TriggerTrans.Get())
            Layer(target->sceneObject(), UILayer());
        TriggerTrans = nullptr;
    }
    StopSkillSlotListen();
    PutBackWindows();
    UGuideData& data = UGuideData::instance();
    data.OverGuide();
    data.TriggerGuide();
}

// Equips or uses the offered item, then ends the page without waiting for the server's answer.
void Guide::UseBtnCallBack(Engine::SceneObject*) {
    // Without the item the button only ends the step.
    if (const Item* item = UseItem.get()) {
        PlayerData& player = GameHelpers::playerData();
        if (item->ItemType() == eItemType::EQUIP_ITEM) {
            // A career of 0 fits everyone. On a mismatch the player gets a message and the page
            // stays open, with nothing sent.
            if (item->UseCareer() != 0 && item->UseCareer() != player.m_info.m_career) {
                UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70080));
                return;
            }
            // A value of 2 fits both sexes; otherwise it must equal the player's, with the same
            // outcome as a wrong career.
            if (item->UseSex() != 2 && item->UseSex() != player.m_info.m_sex) {
                UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(100101001));
                return;
            }
            ProtoNetWorkMessage::c2gs_equip_item request;
            request.set_index(item->PackagePos());
            request.set_part(static_cast<std::int32_t>(player.m_equips.GetEquipMent(item->Equipment(), 0)));
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_item);
        } else {
            GameHelpers::SendUseItemMsg(*item, 1, 0, false);
        }
    }
    Active(NewGoods.Get(), false);
    OverGuide();
    // OverGuide only closes the step, so the next one is asked for here, after the current one is
    // over.
    UGuideData::instance().TriggerGuide();
}

// Closes the step from whatever state it is in: searching, lifted or showing a page. The search
// stops first, so that it cannot lift a target after the cleanup.
void Guide::OverGuide() {
    m_endWithoutTarget = false;
    if (m_search.running())
        StopRoutine(m_search);
    Release(true);
    StopSkillSlotListen();
    PutBackWindows();
    UGuideData::instance().OverGuide();
}

/*
 * Draws the special-bundles page: a row of bundle buttons, the details of one bundle, and the
 * purchase. Positions counted from 1 tie it together: the same number is the row id in the bundle
 * table and the index into the manager's sorted list, so the two must line up. A click stores the
 * position in the manager, then the page redraws the details through the BundleOnClick event,
 * moves the selection frame and refreshes. Prices and bought states are read from the manager at
 * each refresh. A purchase goes out through the manager and comes back to CallBack.
 */
#include "activity/operate/SpecialBundles.h"

#include "activity/operate/SpecialBundlesManager.h"
#include "config/tables/PaymentShops.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TextureAsset.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

using UICommon::UICommonMethod;
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<BundleItem> BundleItem::s_class = Engine::ClassInfo<BundleItem>("BundleItem")
                                                              .Field("Tex", &BundleItem::Tex)
                                                              .Field("Name", &BundleItem::Name)
                                                              .Field("Mark", &BundleItem::Mark)
                                                              .Field("Selection", &BundleItem::Selection)
                                                              .Field("Caption", &BundleItem::Caption);

const Engine::ClassInfo<SpecialBundles> SpecialBundles::s_class =
    Engine::ClassInfo<SpecialBundles>("SpecialBundles")
        .Field("mButton", &SpecialBundles::mButton)
        .Field("mGotButton", &SpecialBundles::mGotButton)
        .Field("mPrice", &SpecialBundles::mPrice)
        .Field("rewards", &SpecialBundles::rewards)
        .Field("bundleList", &SpecialBundles::bundleList)
        .Field("tips", &SpecialBundles::tips)
        .Field("tipsTexture", &SpecialBundles::tipsTexture)
        .Field("mBundlePanel", &SpecialBundles::mBundlePanel)
        .Field("mBundleGrid", &SpecialBundles::mBundleGrid)
        .Field("mItemGrid", &SpecialBundles::mItemGrid)
        .Field("mArrowL", &SpecialBundles::mArrowL)
        .Field("mArrowR", &SpecialBundles::mArrowR)
        .Field("mBundleBox", &SpecialBundles::mBundleBox)
        .Method("PurchaseOnClick", &SpecialBundles::PurchaseOnClick);

namespace {

void SetActive(Engine::Component* c, bool on) {
    if (c)
        c->sceneObject()->set_active(on);
}

}  // namespace

// --- one bundle button ---

bool BundleItem::ShowTexture(Engine::UI::Texture* tex, const std::string& path, bool pixelPerfect) {
    // A missing picture leaves the widget showing whatever it had before.
    if (!tex || !Engine::Resources::Exists(path))
        return false;
    const auto asset = Engine::Resources::Load<Engine::TextureAsset>(path);
    if (!asset)
        return false;
    tex->set_mainTexture(asset->name(), asset->width(), asset->height());
    if (pixelPerfect)
        tex->MakePixelPerfect();
    return true;
}

void BundleItem::OnCreate() {
    // The handler keeps a Ref and tests it at click time instead of relying on a raw this.
    Engine::Ref<BundleItem> self = this;
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        BundleItem* item = self.Get();
        if (!item || !item->OnClick)
            return;
        // The position must be stored before the callback runs: the page's Refresh reads
        // m_selected for the price and the buy button, and would otherwise show the bundle
        // selected before.
        SpecialBundlesManager::instance().m_selected = item->type;
        item->OnClick(item->sceneObject(), item->type);
    };
}

void BundleItem::setBundle(std::int32_t id) {
    _def = Special_bundleDefManagerInstance::instance().GetDataByID(id);
    if (!_def)
        return;
    texId = _def->m_name_id;
    if (Engine::UI::Label* caption = Caption.Get())
        caption->set_text(GameHelpers::Language(_def->m_name_id));
    // The table's name id picks both the words and the pictures: for 500 the files are "500" for
    // the bundle, "500_name" for its name and "500_buy" for the bought mark, all under
    // ui_texture_path.
    const std::string base = ui_texture_path + std::to_string(_def->m_name_id);
    ShowTexture(Name.Get(), base + "_name");
    tempTex = base;
    doneTex = base + "_buy";
    // The effect is made at most once per item while m_Particle is alive, so calling setBundle
    // again does not stack a second one on the button.
    if (!m_Particle && !_def->m_effect.empty())
        if (auto prefab = Engine::Resources::Load<Engine::Prefab>("Effect/fx_ui/" + _def->m_effect))
            if (Engine::SceneObject* effect = prefab->Instantiate()) {
                effect->transform()->SetParent(transform(), false);
                effect->transform()->set_localPosition({0, 0, 0});
                effect->transform()->set_localScale(Engine::Vector3::One());
                m_Particle = effect;
            }
    ShowTexture(Tex.Get(), tempTex);
    ShowTexture(Mark.Get(), doneTex);
}

void BundleItem::Select() {
    SetActive(Selection.Get(), true);
    if (Engine::SceneObject* effect = m_Particle.Get()) {
        Engine::UI::Texture* tex = Tex.Get();
        // The effect follows the picture. Refresh switches Tex off for a bought bundle, so
        // selecting that one shows the frame without the effect.
        effect->set_active(tex && tex->sceneObject()->activeInHierarchy());
    }
}

void BundleItem::Unselect() {
    SetActive(Selection.Get(), false);
    HideParticle();
}

void BundleItem::HideParticle() {
    if (Engine::SceneObject* effect = m_Particle.Get())
        effect->set_active(false);
}

// --- the page ---

void SpecialBundles::OnCreate() {
    // The listener captures a raw this, so OnDestroy has to remove it; an event raised later would
    // otherwise call into a destroyed page.
    UIEM::instance().AddEvent<int>(UIEventEnum::BundleOnClick, this, nullptr,
                                   [this](int at) { ShowItem(at); });
    Init();
}

void SpecialBundles::OnDestroy() {
    UIEM::instance().RemoveEvent<int>(UIEventEnum::BundleOnClick, this, nullptr);
}

void SpecialBundles::OnInit() {
    Refresh();
}

void SpecialBundles::OnShow() {
    OpenServerActivity::OnShow();
    // A page made before the first bundle list builds its buttons once the list is there.
    if (COUNT == 0)
        Init();
    Refresh();
}

void SpecialBundles::Init() {
    const SpecialBundlesManager& manager = SpecialBundlesManager::instance();
    // COUNT doubles as the built flag: while it is 0, OnShow tries Init again. It is a copy of the
    // list's size at build time, so a later list of another length does not change it.
    COUNT = static_cast<std::int32_t>(manager.BundlesList().size());
    if (COUNT == 0 || bundleList.empty())
        return;
    GameHelpers::Constitute(bundleList, COUNT, false);
    Engine::Ref<SpecialBundles> self = this;
    // Bounded by both sizes, because a layout may hold more or fewer buttons than there are
    // bundles.
    for (std::size_t i = 0; i < bundleList.size() && i < static_cast<std::size_t>(COUNT); ++i) {
        BundleItem* item = bundleList[i].Get();
        if (!item)
            continue;
        const std::int32_t position = static_cast<std::int32_t>(i) + 1;
        item->setBundle(position);
        item->setType(position);
        // Comes after setBundle, which may have created the effect; Init hides it together with
        // the frame, so the buttons start out unselected.
        item->Init();
        item->OnClick = [self](Engine::SceneObject*, std::int32_t at) {
            if (SpecialBundles* page = self.Get())
                page->bOnClick(at);
        };
    }
    // Runs before the first Select, which looks at whether Tex is active: a first bundle already
    // bought must have its picture off by then, or its effect would play.
    Refresh();
    if (BundleItem* first = bundleList.front().Get())
        first->Select();
    ShowItem(1);
    ShowArrow();
    if (Engine::UI::Grid* grid = mBundleGrid.Get())
        grid->Reposition();
}

void SpecialBundles::ShowItem(std::int32_t position) {
    const Special_bundleDef* row = Special_bundleDefManagerInstance::instance().GetDataByID(position);
    if (row) {
        if (Engine::UI::Label* label = tips.Get())
            label->set_text(Format(GameHelpers::Language(row->m_dsid), row->m_cost));
        BundleItem::ShowTexture(
            tipsTexture.Get(),
            std::string(BundleItem::ui_texture_path) + std::to_string(row->m_name_id) + "_title_01", true);
    }
    // The tip and title come from the table row, but the rewards come from the server's bundle. A
    // position without a bundle gives no props, so the cells that remain are reset.
    const BundleRewardData data(position);
    if (!rewards.empty())
        GameHelpers::Constitute(rewards, static_cast<int>(data.props().size()), false);
    // Surplus cells are cleared so that they do not keep items of the bundle shown before: with 2
    // props and 4 cells, the first two are set and the last two reset.
    for (std::size_t k = 0; k < rewards.size(); ++k)
        if (Prop* cell = rewards[k].Get()) {
            if (k < data.props().size())
                cell->Set(data.props()[k]);
            else
                cell->Reset();
        }
    if (Engine::UI::Grid* grid = mItemGrid.Get())
        grid->Reposition();
}

void SpecialBundles::ShowArrow() {
    Engine::UI::Panel* panel = mBundlePanel.Get();
    Engine::BoxCollider* box = mBundleBox.Get();
    // The comparison is strict: with a view 600 wide and a box of 150, 3 bundles take 450 and fit,
    // while 4 take exactly 600 and bring up the arrows. A missing panel or box also counts as not
    // fitting.
    const bool fits = panel && box && panel->GetViewSize().x > box->size().x * static_cast<float>(COUNT);
    UICommonMethod::SetActive(mArrowL.Get(), !fits);
    UICommonMethod::SetActive(mArrowR.Get(), !fits);
}

void SpecialBundles::Refresh() {
    const SpecialBundlesManager& manager = SpecialBundlesManager::instance();
    for (std::size_t i = 0; i < bundleList.size() && i < static_cast<std::size_t>(COUNT); ++i) {
        BundleItem* item = bundleList[i].Get();
        const auto* b = manager.AtPosition(static_cast<std::int32_t>(i) + 1);
        if (!item || !b)
            continue;
        // The bought mark takes the place of the picture. The effect has to be hidden here too,
        // since Select may have switched it on before the purchase went through.
        const bool done = b->isfinish() == 1;
        SetActive(item->Mark.Get(), done);
        SetActive(item->Tex.Get(), !done);
        if (done)
            item->HideParticle();
    }
    const auto* bundle = manager.AtPosition(manager.m_selected);
    // With no bundle at the selected position the buy button stays visible beside an empty price;
    // PurchaseOnClick then returns without sending.
    const bool bought = bundle && bundle->isfinish() == 1;
    if (Engine::SceneObject* o = mButton.Get())
        o->set_active(!bought);
    if (Engine::SceneObject* o = mGotButton.Get())
        o->set_active(bought);
    if (Engine::UI::Label* label = mPrice.Get())
        label->set_text(bundle ? std::to_string(bundle->price()) : std::string());
    if (Engine::UI::Grid* grid = mBundleGrid.Get())
        grid->Reposition();
}

void SpecialBundles::bOnClick(std::int32_t position) {
    // This page listens to the event itself and answers with ShowItem, which fills the tip, title
    // and rewards. The price and the buy button are not part of that and wait for the Refresh
    // below.
    UIEM::instance().OnEvent(UIEventEnum::BundleOnClick, position);
    for (std::size_t i = 0; i < bundleList.size(); ++i)
        if (BundleItem* item = bundleList[i].Get()) {
            if (static_cast<std::int32_t>(i) + 1 == position)
                item->Select();
            else
                item->Unselect();
        }
    Refresh();
}

void SpecialBundles::PurchaseOnClick() {
    const std::int64_t frame = Engine::Time::frameCount();
    // After a click accepted at frame 100, clicks up to frame 129 are dropped and frame 130 is
    // accepted. Dropped clicks do not extend the wait. m_clickedOnce is needed because
    // LastClickFrame starts at 0, which would swallow a first click made before frame 30.
    if (m_clickedOnce && frame - LastClickFrame < kClickFrames)
        return;
    // Recorded before the checks below, so a click that ends in the no-gold hint starts the wait
    // as well.
    m_clickedOnce = true;
    LastClickFrame = frame;
    SpecialBundlesManager& manager = SpecialBundlesManager::instance();
    const auto* bundle = manager.AtPosition(manager.m_selected);
    if (!bundle)
        return;
    // Gold equal to the price is enough.
    if (GameHelpers::playerData().m_gold < bundle->price()) {
        UIHelper::ShowNoGold();
        return;
    }
    // The bundle bought is the one clicked now, whatever is selected when the reply comes.
    const std::int32_t position = manager.m_selected;
    Engine::Ref<SpecialBundles> self = this;
    // Only the page's Ref and the position are captured: bundle points into the manager's list,
    // which a new reply replaces, and the page may be gone when the answer comes.
    manager.Purchase(bundle->id(), [self, position] {
        if (SpecialBundles* page = self.Get())
            page->CallBack(position);
    });
    Refresh();
}

void SpecialBundles::CallBack(std::int32_t position) {
    // The manager marks the bundle bought before it calls back, so this refresh already swaps the
    // buy button for the bought one.
    Refresh();
    // The amount reported is the table's cost for the position, and without a row nothing is
    // reported.
    if (const Special_bundleDef* row = Special_bundleDefManagerInstance::instance().GetDataByID(position))
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(row->m_name_id), 1,
                                    static_cast<float>(row->m_cost), AssetType::Gold);
}

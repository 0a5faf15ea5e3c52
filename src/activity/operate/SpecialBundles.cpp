#include "activity/operate/SpecialBundles.h"

#include "activity/operate/SpecialBundlesManager.h"
#include "config/tables/PaymentShops.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<SpecialBundles> SpecialBundles::s_class =
    Engine::ClassInfo<SpecialBundles>("SpecialBundles")
        .Field("mButton", &SpecialBundles::mButton)
        .Field("mGotButton", &SpecialBundles::mGotButton)
        .Field("mPrice", &SpecialBundles::mPrice)
        .Method("PurchaseOnClick", &SpecialBundles::PurchaseOnClick);

void SpecialBundles::OnInit() {
    Refresh();
}

void SpecialBundles::Refresh() {
    const SpecialBundlesManager& manager = SpecialBundlesManager::instance();
    const auto* bundle = manager.AtPosition(manager.m_selected);
    const bool bought = bundle && bundle->isfinish() == 1;
    if (Engine::SceneObject* o = mButton.Get())
        o->set_active(!bought);
    if (Engine::SceneObject* o = mGotButton.Get())
        o->set_active(bought);
    if (Engine::UI::Label* label = mPrice.Get())
        label->set_text(bundle ? std::to_string(bundle->price()) : std::string());
}

void SpecialBundles::bOnClick(std::int32_t position) {
    UIEM::instance().OnEvent(UIEventEnum::BundleOnClick, position);
    Refresh();
}

void SpecialBundles::PurchaseOnClick() {
    const std::int64_t frame = Engine::Time::frameCount();
    if (m_clickedOnce && frame - LastClickFrame < kClickFrames)
        return;
    m_clickedOnce = true;
    LastClickFrame = frame;
    SpecialBundlesManager& manager = SpecialBundlesManager::instance();
    const auto* bundle = manager.AtPosition(manager.m_selected);
    if (!bundle)
        return;
    if (GameHelpers::playerData().m_gold < bundle->price()) {
        UIHelper::ShowNoGold();
        return;
    }
    // The bundle bought is the one clicked now, whatever is selected when the reply comes.
    const std::int32_t position = manager.m_selected;
    Engine::Ref<SpecialBundles> self = this;
    manager.Purchase(bundle->id(), [self, position] {
        if (SpecialBundles* page = self.Get())
            page->CallBack(position);
    });
    Refresh();
}

void SpecialBundles::CallBack(std::int32_t position) {
    Refresh();
    if (const Special_bundleDef* row = Special_bundleDefManagerInstance::instance().GetDataByID(position))
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(row->m_name_id), 1,
                                    static_cast<float>(row->m_cost), AssetType::Gold);
}

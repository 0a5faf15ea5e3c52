/*
 * Shows the download gift window. UIDownload loads the layout, while DownloadReward fills the
 * reward cells each time it is enabled, shows the progress through GetRate and sends the claim
 * from ButtonClick. The claim button starts disabled and is enabled by GetRate. Other code opens
 * the window through the AppWindows::OpenDownload hook, which is set at the end.
 */
#include "app/download/UIDownload.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "config/eConstDefine.h"
#include "core/DebugHelper.h"
#include "core/Hooks.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/AppWindows.h"
#include "ui/framework/UIManager.h"

ORRIN_CLASS(UIDownload, "UIDownload");
ORRIN_CLASS(DownloadReward, "DownloadReward")
    .Field("ProcessSlider", &DownloadReward::ProcessSlider)
    .Field("ProcessLabel", &DownloadReward::ProcessLabel)
    .Field("Items", &DownloadReward::Items)
    .Field("grid", &DownloadReward::grid)
    .Field("button", &DownloadReward::button)
    .Method("ButtonClick", &DownloadReward::ButtonClick)
    .Method("CloseClick", &DownloadReward::CloseClick);

void UIDownload::OnStart() {
    LoadLayout(Name, Name);
}

void DownloadReward::OnStart() {
    if (Engine::UI::Button* b = button.Get())
        b->set_isEnabled(false);
}

void DownloadReward::OnEnable() {
    // Hidden without its close button, the window may come back: one repeating call is enough.
    CancelInvoke("Send");
    InvokeRepeating("Send", 0, 3, [this] { Send(); });
    // Stays empty if reading the rewards throws; count is then 0 and the fill loop does not run.
    std::optional<std::vector<PropData>> rewards;
    try {
        rewards = GameHelpers::GetPropListEx(eConstDefine::Download);
    } catch (const std::exception& e) {
        // A reward cell without its partner number: the window shows no rewards.
        DebugHelper::LogError(DebugTypeEnum::UI, std::string("download rewards: ") + e.what());
    }
    const int count = rewards ? static_cast<int>(rewards->size()) : 0;
    Engine::SceneObject* gridObject = grid.Get();
    GameHelpers::Constitute(Items, count, nullptr, gridObject ? gridObject->transform() : nullptr, true);
    // Bounded by Items as well as count, so a shorter cell list is not read past its end.
    for (int i = 0; i < count && i < static_cast<int>(Items.size()); ++i)
        if (Engine::SceneObject* cell = Items[static_cast<std::size_t>(i)].Get())
            if (Prop* view = cell->GetComponentInChildren<Prop>(true))
                view->Set((*rewards)[static_cast<std::size_t>(i)]);
}

// For 45 the bar gets 0.45 and the label "45%"; for 0 they get 1.0 and "100%", and the button is
// enabled. A lower value later does not disable the button again.
void DownloadReward::GetRate(int num) {
    if (num == 0)
        num = 100;
    if (Engine::UI::ProgressBar* bar = ProcessSlider.Get())
        bar->set_value(static_cast<float>(num) / 100.0f);
    if (Engine::UI::Label* label = ProcessLabel.Get())
        label->set_text(std::to_string(num) + "%");
    if (num > 99)
        if (Engine::UI::Button* b = button.Get())
            b->set_isEnabled(true);
}

// Closes right after sending, without waiting for an answer.
void DownloadReward::ButtonClick() {
    ProtoNetWorkMessage::c2gs_get_download_result msg;
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_download_result);
    CloseClick();
}

void DownloadReward::CloseClick() {
    // OnEnable starts the repeating call again at the next showing, so it is cancelled here before
    // the window closes.
    CancelInvoke("Send");
    UIManager::instance().CloseUI<UIDownload>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

ORRIN_REGISTER {
    AppWindows::OpenDownload().Set(
        [] { UIManager::instance().OpenUI<UIDownload>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}

#include "platform/sdk/Channel.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/sdk/Aggregator.h"
#include "platform/sdk/Analytics.h"

namespace Engine::Sdk {
namespace {

std::unique_ptr<Activity>& Installed() {
    static std::unique_ptr<Activity> activity;
    return activity;
}

}  // namespace

Activity* CurrentActivity() {
    return Installed().get();
}

void InstallActivity(std::unique_ptr<Activity> activity) {
    Installed() = std::move(activity);
}

bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    SceneObject* target = SceneObject::Find(objectName);
    bool taken = false;
    if (target)
        for (std::size_t i = 0; i < target->componentCount(); ++i)
            if (auto* receiver = dynamic_cast<MessageReceiver*>(target->GetComponentAt(i)))
                taken = receiver->ReceiveMessage(method, text) || taken;
    if (!taken)
        Log::Warning("SDK answer " + std::string(method) + " found no receiver on \"" +
                     std::string(objectName) + "\"");
    return taken;
}

void Pump() {
    if (Activity* activity = CurrentActivity())
        activity->Pump();
}

void Reset() {
    Installed().reset();
    Analytics::Reset();
    InstallAggregator(nullptr);
}

}  // namespace Engine::Sdk

namespace Engine::Sdk {
namespace {

std::unique_ptr<Aggregator>& InstalledAggregator() {
    static std::unique_ptr<Aggregator> aggregator;
    return aggregator;
}

}  // namespace

Aggregator* CurrentAggregator() {
    return InstalledAggregator().get();
}

void InstallAggregator(std::unique_ptr<Aggregator> aggregator) {
    InstalledAggregator() = std::move(aggregator);
}

}  // namespace Engine::Sdk

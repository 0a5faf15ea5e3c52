/*
 * Turns the server's message into a new configuration object and swaps it in whole, so tiers
 * already holding the previous one keep it unchanged.
 */
#include "pay/FirstPayManager.h"

#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"

void FirstPayManager::FirstPayData::GetFirstPayInfo(
    const ProtoNetWorkMessage::gs2c_get_first_pay_award& msg) {
    m_price = msg.price();
    m_gold_num = msg.gold_num();
    m_awards.assign(msg.items().begin(), msg.items().end());
    m_vectors.assign(msg.model_transform().begin(), msg.model_transform().end());
    const float unit = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::UIS2C));
    for (const auto& v : m_vectors) {
        // Type 0 is position, 1 rotation and 2 scale; other types are skipped, and a repeated type
        // overwrites the earlier value.
        Engine::Vector3* into = v.type() == 0   ? &local_pos
                                : v.type() == 1 ? &local_rotate
                                : v.type() == 2 ? &local_scale
                                                : nullptr;
        if (into)
            *into = Vector3SCChange::UIS2C(v.posx(), v.posy(), v.posz(), unit);
    }
}

void FirstPayManager::GetFirstPayData(const ProtoNetWorkMessage::gs2c_get_first_pay_award* msg) {
    if (!msg) {
        m_data.reset();
        return;
    }
    // Filled completely before it is published as const, so no reader meets a half-filled
    // configuration.
    auto data = std::make_shared<FirstPayData>();
    data->GetFirstPayInfo(*msg);
    m_data = std::move(data);
}

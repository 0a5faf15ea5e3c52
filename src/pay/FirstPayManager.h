/*
 * Holds the current configuration behind a shared pointer to const. GetFirstPayData replaces the
 * object rather than editing it, so whoever copied the pointer keeps consistent values.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Vector.h"
#include "protocol/block_27xxx.pb.h"

// The first-recharge configuration the server sends once.
class FirstPayManager : public SingleInstance::SingleInstance<FirstPayManager> {
public:
    class FirstPayData {
    public:
        void GetFirstPayInfo(const ProtoNetWorkMessage::gs2c_get_first_pay_award& msg);

        int price() const { return m_price; }
        int gold_num() const { return m_gold_num; }
        const std::vector<ProtoNetWorkMessage::award_type>& awards() const { return m_awards; }
        const Engine::Vector3& Local_Pos() const { return local_pos; }
        const Engine::Vector3& Local_Rotate() const { return local_rotate; }
        const Engine::Vector3& Local_Scale() const { return local_scale; }

        int m_price = 0;
        int m_gold_num = 0;
        std::vector<ProtoNetWorkMessage::award_type> m_awards;
        // The entries as received; GetFirstPayInfo derives the three vectors below from them.
        std::vector<ProtoNetWorkMessage::weapon_model_vecot> m_vectors;
        // Each vector stays zero unless the message brings an entry of its type, and the window
        // applies it as it stands, scale included.
        Engine::Vector3 local_pos{0, 0, 0};
        Engine::Vector3 local_rotate{0, 0, 0};
        Engine::Vector3 local_scale{0, 0, 0};
    };

    // Null before the configuration arrives or after an empty message.
    const std::shared_ptr<const FirstPayData>& data() const { return m_data; }
    // A null message drops the configuration; holders of the old pointer are unaffected.
    void GetFirstPayData(const ProtoNetWorkMessage::gs2c_get_first_pay_award* msg);

private:
    std::shared_ptr<const FirstPayData> m_data;
};

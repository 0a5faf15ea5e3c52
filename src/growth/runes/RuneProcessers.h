#pragma once

#include <string>

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_27xxx.pb.h"

namespace NetWorkMessage {

// The player's runes by slot.
class Processergs2c_get_all_runes
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_all_runes, Processergs2c_get_all_runes> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_all_runes);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_all_runes"; }
};

// The answer to a rune upgrade.
class Processergs2c_upgrade_rune
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_upgrade_rune, Processergs2c_upgrade_rune> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_upgrade_rune);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_upgrade_rune"; }

    // The floating text of a refusal that shows no dialog; empty for 0, 1 and 2.
    static std::string RefusalText(int errorcode);
};

}  // namespace NetWorkMessage

namespace RuneDialogs {
// The essence shortage dialog: its right button leads to the make-strong guide, given `command`
// when not empty.
void ShowEssenceShortage(int essenceLanguage, const std::string& command);
}  // namespace RuneDialogs

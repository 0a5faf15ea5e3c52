// Random bytes into one connection's frame cutter, in reads of varying sizes, as a server could
// send them: nothing may crash, overrun or leak, whatever the lengths, ids and bodies say. A few
// handler classes of messages with strings, nested and repeated records decode what the cutter
// finds, and the main thread's drain runs them and returns them to their pools.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "net/ProcesserBase.h"
#include "protocol/GameCode.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_20xxx.pb.h"

namespace NetWorkMessage {

template <class M, ProtoNetWorkMessage::GameCode Code>
class FuzzProcesser : public ProcesserBase<M, FuzzProcesser<M, Code>> {
public:
    static constexpr int ID = static_cast<int>(Code);
    void process() override {
        // Reads what was decoded, so a message left half-built would show.
        volatile std::size_t size = this->m_ProtoObj ? this->m_ProtoObj->ByteSizeLong() : 0;
        (void)size;
    }
    const char* ClassName() const override { return "FuzzProcesser"; }
};

using FuzzMove =
    FuzzProcesser<ProtoNetWorkMessage::gs2c_player_move, ProtoNetWorkMessage::GameCode::cmd_gs2c_player_move>;
using FuzzChat = FuzzProcesser<ProtoNetWorkMessage::gs2c_chat, ProtoNetWorkMessage::GameCode::cmd_gs2c_chat>;
using FuzzBagAdd = FuzzProcesser<ProtoNetWorkMessage::gs2c_bag_add_item,
                                 ProtoNetWorkMessage::GameCode::cmd_gs2c_bag_add_item>;
using FuzzServerTime =
    FuzzProcesser<ProtoNetWorkMessage::gs2c_servertime, ProtoNetWorkMessage::GameCode::cmd_gs2c_servertime>;
// A login-server reply, which this game-server cutter must refuse.
using FuzzSelGameServer = FuzzProcesser<ProtoNetWorkMessage::ls2c_sel_gameserver_ret,
                                        ProtoNetWorkMessage::GameCode::CMD_LS2C_SelGameServer_Ret>;

}  // namespace NetWorkMessage

ORRIN_MESSAGE_HANDLER(NetWorkMessage, FuzzMove);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, FuzzChat);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, FuzzBagAdd);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, FuzzServerTime);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, FuzzSelGameServer);

namespace {

struct Cutter {
    std::shared_ptr<MessageProcesser> queue = std::make_shared<MessageProcesser>();
    MessageCreater creater{queue, [](int id) { return !MessageCreater::IsLoginServerId(id); }, "fuzz"};

    Cutter() {
        creater.SetUnhandled([](int, const std::uint8_t* body, std::size_t n) {
            volatile std::uint8_t sink = 0;
            for (std::size_t i = 0; i < n; ++i)
                sink = static_cast<std::uint8_t>(sink ^ body[i]);
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Cutter* cutter = [] {
        DebugHelper::m_debug = false;
        DebugHelper::m_debugError = false;
        MessageCreater::CreateMsgBuilder();
        return new Cutter;
    }();
    if (size == 0)
        return 0;
    // One cutter for every input, as a connection keeps its own: each input starts it afresh.
    MessageCreater& creater = cutter->creater;
    creater.Init();
    const std::size_t step = 1 + data[0] % 61;
    for (std::size_t p = 1; p < size; p += step) {
        const std::size_t n = p + step <= size ? step : size - p;
        if (!creater.AddMessage(data + p, n))
            creater.Init();
        try {
            creater.Work();
        } catch (const FramingError&) {
            // The stream cannot be cut any further; a real connection reports it and is dropped.
            creater.Init();
        }
        cutter->queue->Update();
    }
    return 0;
}

#pragma once

#include <cstdint>

#include <google/protobuf/repeated_ptr_field.h>

namespace ProtoNetWorkMessage {
class icon_state;
}

// The server's feature switches, one per icon id. Every switch starts on except Ads; they live for
// the whole run (a switch turned off stays off across logouts until the server turns it on).
// Readers ask when they build or refresh their entries; nothing is raised on a change.
class SystemControlManager {
public:
    // Each known id takes its state (0 off, anything else on) in list order; an unknown id is
    // logged and skipped.
    static void OnMsg(const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::icon_state>& list);
    // One (id, state) pair, as OnMsg applies it. False for an unknown id.
    static bool Apply(std::int32_t id, std::int32_t state);
    // Every switch back to its start value (tests; the reset hook of the singletons).
    static void ResetSwitches();

    static bool IsOpen_ShouChong() { return ShouChong; }
    static bool IsOpen_MeiRiChongZhi() { return MeiRiChongZhi; }
    static bool IsOpen_XiaZaiYouLi() { return XiaZaiYouLi; }
    static bool IsOpen_FuLiDaTing() { return FuLiDaTing; }
    static bool IsOpen_TeHuiLiBao() { return TeHuiLiBao; }
    static bool IsOpen_FollowAccount() { return FollowAccount; }
    static bool IsOpen_DengLuGongGao() { return DengLuGongGao; }
    static bool IsOpen_ShaChengZhengBa() { return ShaChengZhengBa; }
    static bool IsOpen_LongChengZhengBa() { return LongChengZhengBa; }
    static bool IsOpen_MeiRiQianDao() { return MeiRiQianDao; }
    static bool IsOpen_QiRiLiBao() { return QiRiLiBao; }
    static bool IsOpen_ZaiXianLingJiang() { return ZaiXianLingJiang; }
    static bool IsOpen_QiFu() { return QiFu; }
    static bool IsOpen_JingCaiDuiHuan() { return JingCaiDuiHuan; }
    static bool IsOpen_LiBaoDuiHuan() { return LiBaoDuiHuan; }
    static bool IsOpen_DanCiChongZhi() { return DanCiChongZhi; }
    static bool IsOpen_MeiRiLeiJiChongZhi() { return MeiRiLeiJiChongZhi; }
    static bool IsOpen_MeiRiXiaoHao() { return MeiRiXiaoHao; }
    static bool IsOpen_LeiJiChongZhi() { return LeiJiChongZhi; }
    static bool IsOpen_HuodongLeiJiChongZhi() { return LeiJiChongZhi; }
    static bool IsOpen_LeiJiXiaoHao() { return LeiJiXiaoHao; }
    static bool IsOpen_HuodongLeiJXiaoHao() { return LeiJiXiaoHao; }
    static bool IsOpen_KaiFuTeHui() { return KaiFuTeHui; }
    static bool IsOpen_PaiHangBang() { return PaiHangBang; }
    static bool IsOpen_QuanFuBiPin() { return QuanFuBiPin; }
    static bool IsOpen_Ads() { return Ads; }

    static bool ShouChong;
    static bool MeiRiChongZhi;
    static bool XiaZaiYouLi;
    static bool FuLiDaTing;
    static bool TeHuiLiBao;
    static bool FollowAccount;
    static bool DengLuGongGao;
    static bool ShaChengZhengBa;
    static bool LongChengZhengBa;
    static bool MeiRiQianDao;
    static bool QiRiLiBao;
    static bool ZaiXianLingJiang;
    static bool QiFu;
    static bool JingCaiDuiHuan;
    static bool LiBaoDuiHuan;
    static bool DanCiChongZhi;
    static bool MeiRiLeiJiChongZhi;
    static bool MeiRiXiaoHao;
    static bool LeiJiChongZhi;
    static bool LeiJiXiaoHao;
    static bool KaiFuTeHui;
    static bool PaiHangBang;
    static bool QuanFuBiPin;
    static bool Ads;
};

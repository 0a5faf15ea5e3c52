/*
 * Collects fixed names, ids and colours as compile-time constants, and adds a counter that gives
 * out run-wide integers. The constants need no object and no set-up, while the counter is shared
 * state that every call changes.
 */
#pragma once

#include "platform/Color.h"

// Model names, NPC and carriage ids, currency item ids and two chat-bubble colours.
class CONST {
public:
    // These names are char pointers: comparing two with == compares addresses, so compare the text
    // through std::string_view or strcmp.
    static constexpr const char* COMMON_WEAPON = "WQ_LV01_MuJian";
    static constexpr const char* ZS_INIT_MODEL_FEMALE = "L01_ZS_F_neiyi";
    static constexpr const char* ZS_INIT_MODEL_MALE = "L01_ZS_M_neiyi";
    static constexpr const char* FS_INIT_MODEL_FEMALE = "L01_FS_F_neiyi";
    static constexpr const char* FS_INIT_MODEL_MALE = "L01_FS_M_neiyi";
    // The male name comes first in this pair, the other way round from the two pairs above.
    static constexpr const char* DS_INIT_MODEL_MALE = "L01_DS_M_neiyi";
    static constexpr const char* DS_INIT_MODEL_FEMALE = "L01_DS_F_neiyi";
    static constexpr int CARRIAGE_START_NPC_ID = 103201;
    static constexpr int CARRIAGE_END_NPC_ID = 103202;
    static constexpr int CARRIAGE_NORMAL_ID = 200005;
    static constexpr int CARRIAGE_HIGH_ID = 200006;
    static constexpr int MINE_TRANSPORT_NPC_ID = 500401;
    static constexpr int FIRE_SWORD = 36000;
    static constexpr int TURN_INTO_GOLD_ATK = 100;
    static constexpr int NO_TRANS_POS = 13;
    static constexpr int WomahaojiaoID = 44000000;
    // The bound ids follow no fixed offset: 80000004 is 3 above its plain id, 80000011 only 1
    // above.
    static constexpr int CoinID = 80000001;
    static constexpr int BindCoinID = 80000004;
    static constexpr int GoldID = 80000010;
    static constexpr int BindGoldID = 80000011;
    // Despite the name this is a number and not a format text, as is the next one.
    static constexpr int DropItemMessageFormatString = 1031;
    static constexpr int XunLongBaoZangMessageFormatString = 1032;
    // Faction and team chat bubbles.
    static constexpr Engine::Color CFaction{150.0f / 255, 255.0f / 255, 134.0f / 255, 1};
    // The float division matters: 125.0f / 255 is about 0.49, while 125 / 255 in integers would be
    // 0.
    static constexpr Engine::Color CTeam{125.0f / 255, 182.0f / 255, 255.0f / 255, 1};
};

// Language ids.
class CONST_ID {
public:
    // In the ID_01xx run the value is 20001 plus the last two digits of the name, so ID_0132 is
    // 20033.
    static constexpr int ID_0100 = 20001;
    static constexpr int ID_0101 = 20002;
    static constexpr int ID_0102 = 20003;
    static constexpr int ID_0103 = 20004;
    static constexpr int ID_0104 = 20005;
    static constexpr int ID_0105 = 20006;
    static constexpr int ID_0106 = 20007;
    static constexpr int ID_0107 = 20008;
    static constexpr int ID_0108 = 20009;
    static constexpr int ID_0109 = 20010;
    // This one has its value as its name and does not interrupt the run around it.
    static constexpr int ID_304301001 = 304301001;
    static constexpr int ID_0110 = 20011;
    static constexpr int ID_0111 = 20012;
    static constexpr int ID_0112 = 20013;
    static constexpr int ID_0113 = 20014;
    static constexpr int ID_0114 = 20015;
    static constexpr int ID_0115 = 20016;
    static constexpr int ID_0116 = 20017;
    static constexpr int ID_0117 = 20018;
    static constexpr int ID_0118 = 20019;
    static constexpr int ID_0119 = 20020;
    static constexpr int ID_0120 = 20021;
    static constexpr int ID_0121 = 20022;
    static constexpr int ID_0122 = 20023;
    static constexpr int ID_0123 = 20024;
    static constexpr int ID_0124 = 20025;
    static constexpr int ID_0125 = 20026;
    static constexpr int ID_0126 = 20027;
    static constexpr int ID_0127 = 20028;
    static constexpr int ID_0128 = 20029;
    static constexpr int ID_0129 = 20030;
    static constexpr int ID_0130 = 20031;
    static constexpr int ID_0131 = 20032;
    static constexpr int ID_0132 = 20033;
    static constexpr int ID_Online_YetReceive = 80030;
    static constexpr int ID_Online_CanReceive = 80031;
    // 80032 is not used in this class, so these three values cannot be had by counting on.
    static constexpr int ID_Online_TimeColor = 80033;
};

// Hands out increasing integers for the whole run: 1, 2, 3 ...
class Identity {
public:
    // The increment comes first, so the result equals the new g_identity. It is a plain int
    // without a lock, so calls must not overlap between threads.
    static int identity() { return ++g_identity; }

    // Only declared here; one source file has to define it. Writing to it moves the sequence:
    // after setting 10 the next result is 11.
    static int g_identity;
};

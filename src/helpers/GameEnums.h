#pragma once

// Small value sets that the shared helpers name and many features pass around.

enum class Career_Type : int { Career_Type_Zero = 0, Warrior = 1, Master = 2, Taoist = 3 };

enum class Sex_Type : int { Female = 0, Male = 1, NoneSex = 2 };

enum class PK_Model : int {
    PK_Model_Zero = 0,
    Peace_Model = 1,
    Troops_Model = 2,
    Faction_Model = 3,
    All_Model = 4,
    AttackEvil_Model = 5,
    Activity_Model = 6,
};

enum class eItemStoneType : int {
    NONE = 0,
    Item_Stone_Type_HP = 1,
    Item_Stone_Type_Atk = 2,
    Item_Stone_Type_Magic_Atk = 3,
    Item_Stone_Type_Dow_Atk = 4,
    Item_Stone_Type_Def = 5,
    Item_Stone_Type_Magic_Def = 6,
    Item_Stone_Type_Hit = 7,
    Item_Stone_Type_Miss = 8,
    Item_Stone_Type_Crit = 9,
    Item_Stone_Type_Crit_Dodge = 10,
    Item_Stone_Type_Exp = 11,
    Length = 12,
};

// Only the attributes that have a shown name are listed; other values pass through as numbers.
enum class eAttributeType : int {
    Max_HP = 2,
    Max_MP = 3,
    Lucky_Value = 4,
    Min_PhyAttack = 6,
    Max_PhyAttack = 7,
    Min_MagAttack = 8,
    Max_MagAttack = 9,
    Min_TasAttack = 10,
    Max_TasAttack = 11,
    Phy_Defen = 12,
    Mag_Defen = 13,
    Hit_Rate = 14,
    Lose_Rata = 15,
    Attack_Speed = 16,
    Tenacity = 17,
    AddExp = 19,
    DefenOverLook = 20,
    Refelect = 21,
    SuckBlood = 22,
    CRI = 26,
    CriticalHit = 27,
    Resist = 28,
    MoveSpeed = 29,
    GoldDamage = 36,
    PKBoomAddEquipRatio = 37,
    PKBoomDecreaseEquipRatio = 38,
};

enum class eBuffType : int {
    BUFF_TYPE_DEF = 5,
    BUFF_TYPE_MAGICDEF = 6,
    BUFF_TYPE_ATK = 20,
    BUFF_TYPE_MAGICATK = 21,
    BUFF_TYPE_TAOATK = 22,
};

// Which panel stands left of the bag.
enum class ePackageLeftMenu : int {
    Menu_Character = 0,
    Menu_Chat = 1,
    Menu_Auction = 2,
    Menu_WHouse = 3,
    Menu_Recost = 4,
    Menu_GuildWhouse = 5,
};

// The window from which the view of another player was asked for.
enum class eBeforeSeeType : int {
    None = 0,
    RankList_See = 1,
    Social_See = 2,
    Chat_See = 3,
    Guild_See = 4,
    BigBlood_See = 5,
};

#!/usr/bin/env python3
"""Captions for the sprites that stand for a thing, written into the atlases the data pack ships.

No art ships: the painter draws a sprite as a block in a colour, and a sprite of a thing (an item,
a skill, a buff, a currency, a head, a title, a treasure, an equipment slot, a close or arrow glyph)
reads only through the caption the painter writes inside it. The captions come from the rows that
name each sprite: the item's, skill's or buff's own name (its text, or the language row it names),
the first row in table order when several name one sprite. Glyphs and the few things no row names
(the equipment slots' empty faces, the currencies' small marks, the careers' heads) take their text
from a short list below, by language id where the language table holds the word.

    atlascaptions.py --data DATA --out FOLDER   writes every DATA/**/*.atlas into FOLDER, each
                                               sprite of a thing with its "caption"

The module also answers scripts/check-data: which sprites are things (`thing_sprites`) and what
each one's caption is (`captions`).
"""
import argparse
import glob
import json
import os
import re
import sys

ICON_ATLAS = "Common"

# The sex a look drawn for one of them ends its sprite's name with, and its word.
SEXES = {"f": "\u5973", "m": "\u7537"}

# Tables whose rows name a sprite and the thing it stands for, in the order their names win:
# (table, icon column, name column, atlas of the cell's sprites).
NAMED_ICONS = [
    ("ItemDef", "m_bagicon", "m_name"),
    ("ItemDef", "m_dropicon", "m_name"),
    ("SkillDef", "m_icon", "m_name"),
    ("BuffDef", "m_icon", "m_name"),
    ("HeroDef", "m_icon", "m_name"),
    ("TitleDef", "m_icon", "m_name"),
    ("NewFashionDef", "m_fashionIcon", "m_name"),
    ("CimeliaDef", "m_picture", "m_name"),
    ("SpecialRingDef", "m_icon", "m_name"),
    # A special ring's name plate above its picture and its list button's picture, drawn from the
    # common atlas.
    ("SpecialRingDef", "m_name_icon", "m_name"),
    ("SpecialRingDef", "m_button_icon", "m_name"),
    # An artifact's or war soul's kind: every stage of it shares the kind's icon and name.
    ("ArtifactDef", "m_icon", "m_desc"),
    ("WarSoulDef", "m_icon", "m_desc"),
    # A rune's kind: every level of it shares the kind's icon and name.
    ("Soul_infoDef", "m_icon", "m_language"),
    # A boss card's head, with the boss's name.
    ("BossHomeShowDef", "m_icon", "m_name"),
    # A monster's head picture, with its name.
    ("MonsterPropertyDef", "m_head", "m_name"),
    # A make-strong guide's row: the way it names.
    ("MakeStrongDef", "m_icon", "m_name"),
    # A fashion suit's cards and name plates, one per sex in a cell ("f;m"), as its names are.
    ("FashionComboDef", "m_card", "m_name"),
    ("FashionComboDef", "m_hotCard", "m_name"),
    ("FashionComboDef", "m_name1", "m_name"),
]

# Sprites whose names the code builds from a table's column (GameHelpers and the windows): the
# table, the column, the sprite name made from its value and the column holding the thing's name.
BUILT_ICONS = [
    ("VipDef", "m_viplevel", "ui_common_vip_{:02d}", "m_vipName"),
    ("Privilege_cardDef", "m_id", "ui_common_vipcard_0{}", "m_name"),
]

# Sprites no row names, with their text: a language id, or the glyph itself.
GLYPHS = {
    "btn_close": "\u00d7",
    "arrow": "\u25bc",
    "arrow_right": "\u25b6",
    "arrow_up": "\u25b2",
    "btn_arrow": "\u25b6",
    # The better-piece mark on a cell and the auction's price rise: an arrow up (Common_Down its fall).
    "ui_common_arrow_01": "\u25b2",
    "Common_Down": "\u25bc",
    "Price_Up": "\u25b2",
    "ui_common_up": "\u25b2",
    "vardel_LeftBtnTurn": "\u25c0",
    "vardel_LeftToggle": "\u25c0",
    "guide_arrow": "\u25bc",
    "btn_add": "+",
    # The PK mode's mark beside its name in the head panel: the mode's first word.
    "Ui_Main_zhandouType_heping": "\u548c", "Ui_Main_zhandouType_duiwu": "\u961f",
    "Ui_Main_zhandouType_bangpai": "\u884c", "Ui_Main_zhandouType_quanti": "\u5168",
    "Ui_Main_zhandouType_shane": "\u5584", "Ui_Main_zhandouType_gongsha": "\u653b",
    # The route indicator's fly-shoe button, named as the item it spends.
    "Ui_Main_zidongxunlu_feixie_Tejie": "\u98de\u978b",
    # An NPC's task mark beside its name: a task to take there (!) or to hand in (?), gold for the
    # main line, blue for a daily one.
    "npc_task_main_get": "!", "npc_task_main_done": "?",
    "npc_task_daily_get": "!", "npc_task_daily_done": "?",
    # Beside a player's name over its head: in my team, or on my enemy list.
    "head_team": "\u961f", "head_enemy": "\u654c",
    # A bound item's corner mark: it cannot be traded.
    "bind_mark": "\u7ed1",
    # The skill bar's target-type badge: auto fight aims at players or at monsters.
    "Ui_Main_Btn_skill_bk_03": "\u4eba",
    "Ui_Main_Btn_skill_bk_04": "\u602a",
    "AddItem": "+",
    "btn_help": "?",
    # The chat's channel badges beside each line, as its channel tabs name them.
    "Ui_Main_TalkType_dangqian": "当前", "Ui_Main_TalkType_duiwu": "队伍", "Ui_Main_TalkType_bangpai": "帮会",
    "Ui_Main_TalkType_camp": "阵营", "Ui_Main_TalkType_shijie": "世界", "Ui_Main_TalkType_siliao": "私聊",
    "Ui_Main_TalkType_zhaomu": "招募", "Ui_Main_TalkType_xitiong": "系统",
    # A guild's level badge, by its level.
    "guild-L1": "1级行会",
    "guild-L2": "2级行会",
    "guild-L3": "3级行会",
    # The game's logo on the recent-server screen.
    "ui_logo": "ORRIN",
    "x2": "\u00d72",
    # A card lying face down, not flipped yet (翻牌有礼's board).
    "card_back": "?",
    # A first payment's bonus badge: double or triple.
    "ui_bt_two": "\u9996\u5145\u00d72",
    "ui_bt_three": "\u9996\u5145\u00d73",
    "ui_common_max": "MAX",
    # A samsara stage's orbs on its wheel, lit as the stage is reached.
    "samsara_1": "\u25cf",
    # The elite challenge's level pictures, levels 1 to 3.
    "ui_common_eliteTask_level_1": "第一阶",
    "ui_common_eliteTask_level_2": "第二阶",
    "ui_common_eliteTask_level_3": "第三阶",
    # The weapon souls, locked and unlocked, and their title plates: a soul's number is its tier.
    "wuhun_1_0": "一阶武魂", "wuhun_1_1": "一阶武魂", "wuhun_title_1": "一阶武魂",
    "wuhun_2_0": "二阶武魂", "wuhun_2_1": "二阶武魂", "wuhun_title_2": "二阶武魂",
    "wuhun_3_0": "三阶武魂", "wuhun_3_1": "三阶武魂", "wuhun_title_3": "三阶武魂",
    # A soul's marks: not active yet, and a task done.
    "wuhun_weijihuo": "未激活",
    "wuhun_complete": 11105,
    # The rankings' badges of the first three places.
    "RankList_1": "1",
    "RankList_2": "2",
    "RankList_3": "3",
    # A star lit (101) and not yet (102), as every star row sets them.
    "ui_common_star_101": "\u2605",
    "ui_common_star_102": "\u2606",
    "check": "\u2713",
    # A check box's mark when it is on: a lit box with its tick, over the empty frame.
    "check_tick": "\u2713",
    # A wing's grade beside its name, grades 0 to 3.
    "ui_common_wing_mark_00": "0阶", "ui_common_wing_mark_01": "1阶", "ui_common_wing_mark_02": "2阶",
    "ui_common_wing_mark_03": "3阶",
    # A bag or warehouse cell not opened yet.
    "fra_gezisuo": "\u9501",
    "done_mark": "\u2713",
    # A login gift's day reached, not yet taken: a tick of its own (prize_reach also fills bars).
    "prize_reached_tick": "\u2713",
    # A prize not reached yet: its mark says so, where a bare frame read as an empty check box.
    "prize_not_yet": "\u672a",
    # A handbook piece collected and not yet, a suit's set completed, and a suit activated.
    "ui_common_mark_achievement_02": "\u2713",
    "ui_common_mark_achievement_01": "\u672a",
    # A worn piece's corner mark in the forge's and the bag's lists.
    "equip_mark": "\u88c5",
    # The NPC shop's sell-list tabs, chosen and not: all, equipment, props, materials.
    "icon_quanbu": 30015, "icon_quanbu1": 30015, "icon_zhuangbei": 210200002, "icon_zhuangbei1": 210200002,
    "icon_daoju": 210200000, "icon_daoju1": 210200000, "icon_cailiao": 300033, "icon_cailiao1": 300033,
    # A mail row's letter, unread and read, and the mark of a mail that carries items.
    "Mail_Spr_1": "未读",
    "Mail_Spr_2": "已读",
    "mail_attach": "附件",
    # A box that shows the rewards it holds when tapped.
    "reward_box": 1091325,
    # The daily hall's liveness boxes once claimed, first to third.
    "Box_1_2": 70131, "Box_2_2": 70131, "Box_3_2": 70131,
    # The currencies' small marks: the currency items' own names.
    "ui_common_icon_jinbi": ("item", 80000001),
    "ui_common_icon_yuanbao": ("item", 80000010),
    "ui_common_icon_bangyuan": 1090091,
    # The careers' heads, large and small.
    "Ui_Tx_zhanshi_nan": (20011, 1091028),
    "Ui_Tx_zhanshi_nv": (20011, 1091027),
    "Ui_Tx_fashi_nan": (20012, 1091028),
    "Ui_Tx_fashi_nv": (20012, 1091027),
    "Ui_Tx_daoshi_nan": (20013, 1091028),
    "Ui_Tx_daoshi_nv": (20013, 1091027),
    "Ui_Tx_zhanshi_nan_small": (20011, 1091028),
    "Ui_Tx_zhanshi_nv_small": (20011, 1091027),
    "Ui_Tx_fashi_nan_small": (20012, 1091028),
    "Ui_Tx_fashi_nv_small": (20012, 1091027),
    "Ui_Tx_daoshi_nan_small": (20013, 1091028),
    "Ui_Tx_daoshi_nv_small": (20013, 1091027),
    # The careers' marks on role choice's slots.
    "ui_login_role_zs_01": 20011, "ui_login_role_fs_01": 20012, "ui_login_role_ds_01": 20013,
    # The empty face of each worn-equipment slot (EquipPart's order): the part's name.
    "equip_0": 301002001, "equip_1": 301002002, "equip_2": 301002003, "equip_3": 301002006,
    "equip_4": 301002007, "equip_5": 301001002, "equip_6": "\u526f\u624b", "equip_7": 301002007,
    "equip_8": 301002006, "equip_9": 301002004, "equip_10": 301002005, "equip_11": 1010713,
    "equip_12": 1010714, "equip_13": 1010715, "equip_14": 1010716,
    # The medal's slot beside them.
    "equip_medal": 301200009,
    # The castle suit's parts (SbkEquipmentDef's places), by the part's name.
    "sbk_1": 301001002,
    "sbk_2": 301002002,
    "sbk_3": 301002001,
    "sbk_4": 301002005,
    "sbk_5": 301002006,
    "sbk_6": 301002006,
    "sbk_7": 301002007,
    "sbk_8": 301002007,
    "sbk_9": 301002003,
    "sbk_10": 301002004,
    # A shop good's corner badges: sold hot, new on the shelf; and a good sold out.
    "mark_hot": "热卖", "mark_new": "新品", "mark_sellout": "售罄",
    # A pick list's best candidate.
    "ui_common_tuijian": 1090054,
    # The magic armour's six pieces on its picture, and the face of a piece not gained yet.
    "huanjia_part_1": "头盔", "huanjia_part_2": "护肩", "huanjia_part_3": "胸甲", "huanjia_part_4": "护腕",
    "huanjia_part_5": "腰带", "huanjia_part_6": "战靴", "huanjia_chain": "未获得",
    # The talent groups' pictures (TianFuManager::GetIconByType), each with its group's name.
    "ui_common_talent_JinGang": 1013641,
    "ui_common_talent_BuMie": 1013642,
    "ui_common_talent_YongSheng": 1013643,
    "ui_common_talent_MieDi": 1013644,
    "ui_common_talent_HuiTian": 1013645,
    "ui_common_talent_ShiShen": 1013646,
    "ui_common_talent_TianDao": 1013647,
    "ui_common_talent_FuoDao": 1013648,
    "ui_common_talent_ShenDao": 1013649,
    # The groups' title plates, by group.
    "ui_common_talent_type_1": 1013641,
    "ui_common_talent_type_2": 1013642,
    "ui_common_talent_type_3": 1013643,
    "ui_common_talent_type_4": 1013644,
    "ui_common_talent_type_5": 1013645,
    "ui_common_talent_type_6": 1013646,
    "ui_common_talent_type_7": 1013647,
    "ui_common_talent_type_8": 1013648,
    "ui_common_talent_type_9": 1013649,
}

# Families of sprite names that stand for a thing: each must carry a caption.
THING_NAMES = re.compile(
    r"^(?:item_\w+|equip_\w+|skill_\d+|buff_\w+|money_\w+|drop_\w+|gem_\d+|hero_\w+|baowu_\d+|puncher|"
    r"Ui_Tx_\w+|ui_common_icon_\w+|ui_fashion_\w+|ui_title_\d+|ui_title_frame_\d+|ring\d+_\d+|"
    r"ui_common_vip_\d+|ui_common_vipcard_\d+|rune_\d+|bosshead_\d+|sbk_\d+|ui_common_talent_(?!Bk_)\w+|"
    r"ring_name_\d+|ring_btn_\d+|huanjia_\w+|mark_\w+)$")
# Of those families, the faces that stand for no one thing: a cell's back, frame or choice mark.
NOT_THINGS = {"item_bg", "item_frame", "item_choose", "equip_mark", "skill_ring"}

MARKUP = re.compile(r"\[(?:[0-9A-Fa-f]{6}|-|/?[bius]|/?url[^\]]*)\]")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def language(data):
    texts = {}
    for line in read(os.path.join(data, "ConfigFiles", "LanguageDef.txt")).split("\n")[1:]:
        cells = line.split("\t")
        if len(cells) >= 2 and cells[0].strip().lstrip("-").isdigit() and cells[1].strip():
            texts[int(cells[0])] = cells[1].strip()
    return texts


def table(data, name):
    path = os.path.join(data, "ConfigFiles", name + ".txt")
    if not os.path.exists(path):
        return []
    lines = [line for line in read(path).split("\n") if line.strip()]
    if len(lines) < 2:
        return []
    header = lines[0].split("\t")
    out = []
    for number, line in enumerate(lines[1:], 2):
        cells = line.split("\t")
        out.append((number, {h: (cells[i].strip() if i < len(cells) else "") for i, h in enumerate(header)}))
    return out


def cell_sprites(name, column, cell, row):
    """The (atlas, sprite) pairs a table's icon cell names."""
    if name == "TitleDef":
        for entry in cell.split(";"):
            sprite, _, kind = entry.partition(",")
            if kind.strip() == "1":
                yield "UIAtlas/" + sprite.strip(), "ui_title_frame_01"
            elif sprite.strip():
                yield "UIAtlas/ui_title", sprite.strip()
        return
    if name == "SpecialRingDef" and column == "m_icon":
        yield "GUI_Atlas/V2/" + row.get("m_atlas", ""), cell
        return
    for sprite in cell.split(";"):
        if sprite.strip():
            yield ICON_ATLAS, sprite.strip()


def text_of(value, texts):
    value = value.strip()
    if value.lstrip("-").isdigit():
        value = texts.get(int(value), "")
    return MARKUP.sub("", value).strip()


def captions(data):
    """{atlas: {sprite: (caption, where)}} for every sprite of a thing the data names."""
    texts = language(data)
    out = {}
    items = {}
    for name, icon, label in NAMED_ICONS:
        for number, row in table(data, name):
            cell = row.get(icon, "")
            caption = text_of(row.get(label, ""), texts)
            if name == "ItemDef":
                items.setdefault(row.get("m_id", ""), caption)
            if not cell or not caption:
                continue
            names = caption.split(";")
            sprites = list(cell_sprites(name, icon, cell, row))
            for k, (atlas, sprite) in enumerate(sprites):
                # One name for each sprite of the cell where the row names as many; else the one.
                own = names[k].strip() if len(names) > 1 and k < len(names) else caption
                # A look drawn once for each sex ("…f;…m") under one name says whose it is: the
                # wardrobe lists both, and two cells reading 龙吟袍 alike told them apart by nothing.
                if len(names) == 1 and len(sprites) == 2 and sprite[-1:] in SEXES:
                    own = caption + "\u00b7" + SEXES[sprite[-1:]]
                out.setdefault(atlas, {}).setdefault(sprite, (own, f"{name}.txt:{number}: {icon}"))
    for name, column, sprite, label in BUILT_ICONS:
        for number, row in table(data, name):
            value, caption = row.get(column, ""), text_of(row.get(label, ""), texts)
            if value.isdigit() and caption:
                out.setdefault(ICON_ATLAS, {}).setdefault(sprite.format(int(value)),
                                                          (caption, f"{name}.txt:{number}: {column}"))
    for sprite, source in GLYPHS.items():
        if isinstance(source, tuple) and source and source[0] == "item":
            caption = items.get(str(source[1]), "")
        elif isinstance(source, tuple):
            caption = "".join(texts.get(i, "") for i in source)
        elif isinstance(source, int):
            caption = texts.get(source, "")
        else:
            caption = source
        if caption:
            out.setdefault(ICON_ATLAS, {}).setdefault(sprite, (caption, "atlascaptions.py: GLYPHS"))
    return out


def atlas_files(data):
    for path in sorted(glob.glob(os.path.join(data, "**", "*.atlas"), recursive=True)):
        yield os.path.splitext(os.path.relpath(path, data))[0].replace(os.sep, "/"), path


def thing_sprites(data):
    """{atlas: set of sprites} that stand for a thing: each must carry a caption."""
    named = captions(data)
    out = {}
    for atlas, path in atlas_files(data):
        try:
            sprites = [s["name"] for s in json.loads(read(path))["sprites"]]
        except (ValueError, KeyError, TypeError):
            continue
        things = {s for s in sprites if THING_NAMES.match(s) and s not in NOT_THINGS}
        things |= set(named.get(atlas, {})) & set(sprites)
        out[atlas] = things
    return out


def write(data, out_dir):
    named = captions(data)
    for atlas, path in atlas_files(data):
        doc = json.loads(read(path))
        given = named.get(atlas, {})
        for sprite in doc.get("sprites", []):
            if sprite.get("name") in given and "caption" not in sprite:
                sprite["caption"] = given[sprite["name"]][0]
        target = os.path.join(out_dir, atlas + ".atlas")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        text = json.dumps(doc, ensure_ascii=False, indent=1) + "\n"
        # Left alone when unchanged, so that what depends on it is not made again.
        if os.path.exists(target) and read(target) == text:
            continue
        with open(target + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(target + ".tmp", target)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    write(args.data, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#pragma once

#include "protocol/GameCode.h"

namespace ProtoNetWorkMessage {

class c2ls_login_test;
class ls2c_login_ret;
class gs2c_ls2c_loginexdata_ret;
class c2ls_request_game_server_list;
class gameserverinfo;
class ls2c_gameserverlist_ret;
class c2ls_request_sel_gameserver;
class ls2c_sel_gameserver_ret;
class c2ls_back_prestatus;
class c2ls_request_gameserverist_ex;
class c2ls_loginex;
class c2ls_register_test;
class ls2c_register_ret;
class c2ls_cross_login_test;
class ls2c_cross_login_ret;
class c2ls_announcement;
class ls2c_announcement;
class ls2c_hide;
class ls2c_pay_type;
class gs2c_player_property;
class gs2c_player_fight_property;
class gs2c_player_single_property;
class gs2c_player_single_property_sync;
class gs2c_buffer_attach;
class gs2c_buffer_remove;
class gs2c_role_effect;
class c2gs_use_skill;
class gs2c_use_skill;
class gs2c_stop_skill;
class gs2c_skill_effect;
class c2gs_recover_life;
class gs2c_recover_life;
class c2gs_leave_game;
class gs2c_update_skill_proficiency;
class c2gs_level_up_skill;
class gs2c_level_up_skill;
class c2gs_add_skill_proficiency;
class gs2c_add_skill_proficiency;
class c2gs_set_skill;
class c2gs_open_skill;
class gs2c_open_skill;
class c2gs_change_pk_state;
class c2gs_choose_camp;
class c2gs_camp_leader;
class gs2c_camp_leader;
class c2gs_pre_transfer_shoes;
class gs2c_pre_transfer_shoes;
class c2gs_transfer_shoes;
class gs2c_pre_transfer_item;
class c2gs_rename;
class gs2c_rename;
class gs2c_change_map;
class c2gs_pre_changemap_at_transport;
class gs2c_pre_changemap_at_transport;
class c2gs_changemap_at_transport;
class c2gs_get_lines;
class gs2c_get_lines;
class c2gs_change_line;
class gs2c_all_copy_cd_info;
class c2gs_enter_copy_map;
class gs2c_need_buy_copy_map_cd;
class c2gs_buy_copy_map_cd;
class c2gs_leave_copy_map;
class gs2c_updat_player_copy_cd_info;
class c2gs_pre_enter_copy_map;
class gs2c_pre_enter_copy_map;
class c2gs_pre_transport_by_npc;
class gs2c_pre_transport_by_npc;
class c2gs_transport_by_npc;
class c2gs_pre_leave_copy_map;
class gs2c_pre_leave_copy_map;
class gs2c_copy_monster_count;
class gs2c_copy_complete;
class gs2c_copy_left_time;
class c2gs_tower_info;
class gs2c_tower_info;
class c2gs_tower_sweep;
class gs2c_tower_sweep;
class c2gs_tower_get_gift;
class gs2c_tower_get_gift;
class gs2c_tower_fail;
class gs2c_buy_copy_map_cd;
class gs2c_all_boss_info;
class gs2c_boss_info_update;
class c2gs_tower_reset;
class c2gs_buy_boss_home;
class gs2c_buy_boss_home;
class c2gs_boss_home_info;
class gs2c_boss_home_info;
class c2gs_boss_home_status;
class gs2c_boss_home_status;
class gs2c_boss_home_dead_notice;
class gs2c_arrow_msg;
class c2gs_respond_arrow;
class gs2c_respond_arrow;
class c2gs_pre_mine;
class gs2c_pre_mine;
class c2gs_mine;
class gs2c_mine;
class c2gs_mine_into_bag;
class gs2c_mine_into_bag;
class gs2c_mine_change;
class gs2c_mine_hp;
class c2gs_interrupt_mine;
class gs2c_mine_action;
class c2gs_get_privateboss_cd;
class gs2c_get_privateboss_cd;
class c2gs_get_single_boss_award;
class gs2c_get_single_boss_award;
class gs2c_all_old_boss_info;
class gs2c_old_boss_info_update;
class c2gs_get_essence_refresh_info;
class gs2c_get_essence_refresh_info;
class gs2c_update_essence_refresh_info;
class c2gs_onekey_finish_single_copy;
class gs2c_onekey_finish_single_copy;
class gs2c_boss_refresh_info;
class gs2c_update_boss_refresh_info;
class c2gs_player_move;
class gs2c_player_move;
class c2gs_player_stop_move;
class gs2c_player_stop_move;
class gs2c_player_sync_pos;
class gs2c_look_info_player;
class gs2c_look_info_monster;
class gs2c_look_info_npc;
class gs2c_look_info_item;
class gs2c_look_info_trap;
class gs2c_actor_disapearlist;
class gs2c_monster_stop_move;
class gs2c_monster_move_info;
class gs2c_look_info_pet;
class gs2c_remove_pet;
class gs2c_pet_stop_move;
class gs2c_pet_move_info;
class gs2c_teleport;
class gs2c_pet_info;
class gs2c_skill_push_role_list;
class c2gs_chat;
class gs2c_chat;
class c2gs_chat_private_by_id;
class gs2c_chat_private_to_recver;
class c2gs_chat_private_by_name;
class gs2c_chat_private_to_sender;
class gs2c_chat_system;
class gs2c_chat_rescue;
class c2gs_voice_chat_consume_horn;
class gs2c_voice_chat_consume_horn;
class c2gs_pick_up_item;
class gs2c_item_change;
class gs2c_bag_items;
class gs2c_bag_add_item;
class gs2c_bag_delete_items;
class c2gs_use_item;
class c2gs_bag_sell_items;
class gs2c_bag_sell_items;
class c2gs_bag_sort;
class c2gs_exchange_bag_item;
class gs2c_exchange_bag_item;
class gs2c_money_changed;
class c2gs_quick_item_change;
class gs2c_pick_up_item;
class c2gs_open_bag;
class gs2c_open_bag;
class c2gs_bag_to_warehouse;
class c2gs_warehouse_to_bag;
class gs2c_item_lucky;
class c2gs_luturntablehouse_to_bag;
class c2gs_item_lucky;
class c2gs_onekey_equip_to_warehouse;
class c2gs_onekey_warehouse_to_bag;
class c2gs_equip_item;
class c2gs_unequip_item;
class gs2c_sync_equip_event;
class c2gs_get_item_info;
class gs2c_item_info;
class c2gs_equip_decompose;
class gs2c_equip_decompose;
class c2gs_equip_streng;
class gs2c_equip_streng;
class c2gs_medal_level_up;
class gs2c_medal_level_up;
class c2gs_equip_xilian;
class gs2c_equip_xilian;
class c2gs_equip_replace_prop;
class gs2c_equip_replace_prop;
class c2gs_stone_compose;
class gs2c_stone_compose;
class c2gs_stone_inlay;
class gs2c_stone_inlay;
class c2gs_stone_hole;
class gs2c_stone_hole;
class c2gs_wing_train;
class gs2c_wing_train;
class c2gs_equip_recast;
class gs2c_equip_recast;
class c2gs_equip_star;
class gs2c_equip_star;
class c2gs_get_single_shop_item;
class gs2c_get_single_shop_item;
class c2gs_turn_into_gold_infos;
class gs2c_turn_into_gold_infos;
class c2gs_turn_into_gold;
class gs2c_turn_into_gold;
class c2gs_wing_view_info;
class gs2c_wing_view_info;
class c2gs_add_wing_view;
class gs2c_add_wing_view;
class c2gs_remove_wing_view;
class gs2c_remove_wing_view;
class gs2c_sync_wing_view_id;
class c2gs_equip_smriti;
class gs2c_equip_smriti;
class c2gs_equip_intensify;
class gs2c_equip_intensify;
class c2gs_equip_revert;
class gs2c_equip_revert;
class c2gs_equip_stars_up;
class gs2c_equip_stars_up;
class c2gs_talent_level_up;
class gs2c_talent_level_up;
class c2gs_equip_godcast;
class gs2c_equip_godcast;
class c2gs_equip_godcast_revert;
class gs2c_equip_godcast_revert;
class c2gs_four_power_level;
class gs2c_four_power_level;
class c2gs_four_power_decompose;
class gs2c_four_power_decompose;
class c2gs_four_power_info;
class gs2c_four_power_info;
class c2gs_four_power_equip;
class gs2c_four_power_equip;
class c2gs_four_power_unequip;
class gs2c_four_power_unequip;
class c2gs_equip_refine;
class gs2c_equip_refine;
class gs2c_init_task_list;
class c2gs_accept_task;
class gs2c_accept_task;
class gs2c_player_task_progress_changed;
class c2gs_complete_task;
class gs2c_complete_task;
class c2gs_give_up_task;
class gs2c_give_up_task;
class gs2c_reset_task_list;
class c2gs_do_gather_task;
class gs2c_guild_task;
class c2gs_daily_task_info;
class gs2c_daily_task_info;
class c2gs_refresh_daily_task_star;
class gs2c_refresh_daily_task_star;
class c2gs_buy_daily_task_count;
class gs2c_buy_daily_task_count;
class c2gs_get_daily_task;
class gs2c_get_daily_task;
class gs2c_all_resident_task_info;
class gs2c_update_resident_task_info;
class c2gs_wuhun_task_info;
class gs2c_wuhun_task_info;
class c2gs_complete_wuhun_task;
class gs2c_complete_wuhun_task;
class c2gs_active_wuhun;
class gs2c_active_wuhun;
class gs2c_variant_data_set;
class gs2c_active_info;
class c2gs_new_handler_guide;
class gs2c_new_handler_guide;
class c2gs_heart_beat;
class gs2c_kick_out;
class gs2c_servertime;
class c2gs_npc_buy;
class c2gs_get_shop_items;
class gs2c_get_shop_items;
class c2gs_get_pay_list;
class gs2c_get_pay_list;
class c2gs_shop_buy;
class c2gs_pay_buy;
class c2gs_get_vip_award;
class gs2c_get_vip_award;
class c2gs_get_first_pay_award;
class gs2c_time_card_info;
class c2gs_get_time_card_daily_gold;
class gs2c_get_time_card_daily_gold;
class gs2c_activity_item_exchange_info;
class gs2c_call_boss_info;
class gs2c_get_boss_config_list;
class c2gs_daily_recharge_info;
class gs2c_daily_recharge_info;
class c2gs_daily_recharge_reward;
class gs2c_daily_recharge_reward;
class c2gs_daily_recharge_data;
class gs2c_daily_recharge_data;
class c2gs_add_friend;
class gs2c_add_friend;
class c2gs_add_friend_by_name;
class gs2c_add_friend_by_name;
class gs2c_add_friend_to_be_adder;
class c2gs_respond_add_friend;
class gs2c_respond_add_friend;
class c2gs_del_friend;
class gs2c_del_friend;
class c2gs_friend_list;
class gs2c_friend_list;
class gs2c_friend_add;
class gs2c_friend_update;
class gs2c_army_add;
class c2gs_del_army;
class gs2c_del_army;
class gs2c_army_update;
class c2gs_revenge_army;
class gs2c_revenge_army;
class c2gs_invite_team;
class gs2c_invite_team;
class gs2c_team_invite;
class c2gs_join_team;
class c2gs_accept_or_refuse_team_invite;
class c2gs_aprove_or_refuse_join_team;
class gs2c_team_info;
class gs2c_add_team_member;
class gs2c_remove_team_member;
class c2gs_exit_team;
class gs2c_exit_team;
class gs2c_remove_team;
class c2gs_change_team_set;
class gs2c_change_team_set;
class c2gs_team_kick_out_member;
class gs2c_team_kick_out_member;
class gs2c_team_member_property_sync;
class c2gs_team_create;
class c2gs_team_info;
class c2gs_team_info_list_all;
class gs2c_team_info_list_all;
class c2gs_team_info_list_nearby;
class gs2c_team_info_list_nearby;
class c2gs_team_player_list_nearby;
class gs2c_team_player_list_nearby;
class c2gs_team_apply;
class gs2c_team_apply;
class c2gs_team_invite_agree;
class gs2c_team_invite_agree;
class c2gs_team_apply_agree;
class gs2c_team_apply_agree;
class gs2c_team_apply_add;
class c2gs_team_leader_change;
class c2gs_team_target_id_change;
class gs2c_team_target_id_change;
class gs2c_mail_info;
class gs2c_all_mails;
class c2gs_mail_op;
class gs2c_mail_op;
class c2gs_get_mail_items;
class gs2c_get_mail_items;
class c2gs_login;
class gs2c_login_ret;
class c2gs_create_player;
class gs2c_create_player_ret;
class c2gs_enter_game;
class gs2c_enter_game_ret;
class c2gs_enter_map;
class c2gs_delete_player;
class gs2c_delete_player_ret;
class c2gs_return_select_role;
class gs2c_return_select_role;
class gs2c_reconnect_key;
class c2gs_reconnect;
class gs2c_reconnect;
class gs2c_pay_rebate;
class gs2c_pay_time;
class c2gs_auction_open;
class gs2c_auction_open;
class c2gs_auction_search;
class gs2c_auction_search;
class c2gs_auction_flip;
class gs2c_auction_flip;
class c2gs_auction_up;
class gs2c_auction_up;
class c2gs_auction_down;
class gs2c_auction_down;
class c2gs_auction_buy;
class gs2c_auction_buy;
class c2gs_auction_low_price;
class gs2c_auction_low_price;
class c2gs_yabiaoinfo;
class gs2c_yabiaoinfo_ret;
class c2gs_req_yabiao;
class gs2c_req_yabiao_ret;
class c2gs_req_yabiao_prize;
class gs2c_req_yabiao_prize_ret;
class c2gs_cimelia_cur_status;
class gs2c_cimelia_cur_status;
class c2gs_cimelia_level_up;
class gs2c_cimelia_level_up;
class c2gs_get_online_award;
class gs2c_get_online_award;
class gs2c_reset_online_award;
class c2gs_get_sign_in_award;
class gs2c_get_sign_in_award;
class gs2c_reset_sign_in_award;
class gs2c_continue_sign_in_award;
class c2gs_get_active_award;
class gs2c_get_active_award;
class gs2c_lucky_turntable_info;
class c2gs_lucky_turntable;
class gs2c_lucky_turntable;
class gs2c_all_daily_goal_info;
class gs2c_daily_goal_info_update;
class c2gs_get_liveness_award;
class gs2c_get_liveness_award;
class gs2c_activity_prize;
class gs2c_activity_map_award;
class gs2c_activity_map_award_update;
class gs2c_activity_data;
class c2gs_discount_shop_op;
class gs2c_discount_shop_op;
class c2gs_discount_shop_buy;
class gs2c_discount_shop_buy;
class c2gs_score_open;
class gs2c_score_open;
class c2gs_score_rotate;
class gs2c_score_rotate;
class gs2c_score_update;
class c2gs_score_shop_open;
class gs2c_score_shop_open;
class c2gs_score_shop_buy;
class gs2c_score_shop_buy;
class gs2c_lucky_turntable_depot_init;
class c2gs_lucky_turntable_init;
class gs2c_lucky_turntable_init;
class c2gs_lucky_turntable_start;
class gs2c_lucky_turntable_start;
class c2gs_lucky_turntable_end;
class gs2c_lucky_turntable_end;
class gs2c_lucky_turntable_record;
class gs2c_lucky_turntable_rank;
class c2gs_get_all_runes;
class gs2c_get_all_runes;
class c2gs_upgrade_rune;
class gs2c_upgrade_rune;
class c2gs_get_lottery_info;
class gs2c_get_lottery_info;
class c2gs_lucky_lottery;
class gs2c_lucky_lottery;
class c2gs_get_lottery_bag;
class gs2c_get_lottery_bag;
class c2gs_get_lottery_item;
class c2gs_get_lottery_items;
class c2gs_lottery_temp_bag_sort;
class gs2c_get_first_pay_award;
class c2gs_period_total_pay_info;
class gs2c_period_total_pay_info;
class c2gs_period_total_cost_info;
class gs2c_period_total_cost_info;
class c2gs_server_shop_data;
class gs2c_server_shop_data;
class c2gs_server_shop_buy;
class gs2c_server_shop_buy;
class c2gs_rank_open;
class gs2c_rank_open;
class c2gs_rank_look;
class gs2c_rank_look;
class c2gs_rank_flip;
class gs2c_rank_flip;
class c2gs_rank_reward_info;
class gs2c_rank_reward_info;
class c2gs_buy_fund;
class c2gs_get_league_list;
class gs2c_get_league_list;
class c2gs_create_league;
class gs2c_create_league;
class c2gs_get_league_info;
class gs2c_get_league_info;
class c2gs_get_league_member;
class gs2c_get_league_member;
class c2gs_apply_league;
class gs2c_apply_league;
class c2gs_open_apply_league;
class gs2c_open_apply_league;
class c2gs_apply_op_league;
class gs2c_apply_op_league;
class c2gs_op_role_league;
class gs2c_op_role_league;
class c2gs_change_leader_league;
class gs2c_change_leader_league;
class c2gs_announcement_league;
class c2gs_devote_league;
class gs2c_devote_league;
class c2gs_manager_league;
class c2gs_open_copy_league;
class gs2c_open_copy_league;
class c2gs_copy_league;
class gs2c_copy_league;
class c2gs_pre_enter_league;
class gs2c_pre_enter_league;
class c2gs_enter_league;
class gs2c_enter_league;
class c2gs_level_up_league;
class gs2c_level_up_league;
class gs2c_notice_apply_league;
class gs2c_agree_join_league;
class gs2c_gold_complete_task;
class c2gs_change_exchange_equip_level;
class gs2c_change_exchange_equip_level;
class gs2c_update_exchange_equip_info;
class c2gs_shabake_war_host;
class gs2c_shabake_war_host;
class c2gs_apply_shabake_war;
class gs2c_apply_shabake_war;
class c2gs_shabake_war_apply_list;
class gs2c_shabake_war_apply_list;
class c2gs_get_shabake_war_award;
class gs2c_get_shabake_war_award;
class gs2c_shabake_info;
class gs2c_update_shabake_info;
class gs2c_update_shabake_score;
class gs2c_shabake_state_change;
class c2gs_get_league_items;
class gs2c_get_league_items;
class c2gs_store_league_item;
class gs2c_store_league_item;
class gs2c_league_item_add;
class c2gs_out_league_item;
class gs2c_out_league_item;
class gs2c_league_item_delete;
class c2gs_remove_league_item;
class gs2c_remove_league_item;
class c2gs_league_invite;
class gs2c_league_invite;
class gs2c_notice_league_invite;
class c2gs_op_league_invite;
class gs2c_op_league_invite;
class c2gs_league_guild_purgatory_info;
class gs2c_league_guild_purgatory_info;
class c2gs_league_guild_purgatory_promote;
class gs2c_league_guild_purgatory_promote;
class gs2c_league_guild_purgatory_copy_award;
class gs2c_league_guild_purgatory_copy_wave;
class gs2c_league_guild_purgatory_fail;
class c2gs_league_redpacket_records;
class gs2c_league_redpacket_records;
class c2gs_league_get_redpacket;
class gs2c_league_get_redpacket;
class gs2c_push_league_redpacket;
class c2gs_open_arena;
class gs2c_open_arena;
class c2gs_begin_start_arena;
class gs2c_begin_start_arena;
class c2gs_start_arena;
class gs2c_start_arena;
class gs2c_end_arena;
class c2gs_buy_challenge_arena;
class gs2c_buy_challenge_arena;
class c2gs_change_arena;
class gs2c_change_arena;
class c2gs_mirror_move;
class c2gs_mirror_stop_move;
class c2gs_mirror_use_skill;
class c2gs_pre_enter_map_activity;
class gs2c_pre_enter_map_activity;
class c2gs_enter_map_activity;
class gs2c_enter_map_activity;
class c2gs_buy_map_exp;
class gs2c_buy_map_exp;
class gs2c_contest_field_info;
class gs2c_contest_killed_name;
class gs2c_exp_coin_map;
class gs2c_update_exp_coin_map;
class c2gs_brave_damage_infos;
class gs2c_brave_damage_infos;
class gs2c_brave_update_damage;
class gs2c_offline_exp;
class c2gs_get_offline_exp;
class gs2c_get_offline_exp;
class c2gs_open_title;
class gs2c_open_title;
class c2gs_change_title;
class gs2c_get_title;
class c2gs_cdk_code;
class gs2c_announcement;
class c2gs_distinguished_guest;
class gs2c_nearby_update;
class c2gs_openserver_activity;
class gs2c_openserver_activity;
class c2gs_complete_server_competition;
class gs2c_complete_server_competition;
class c2gs_require_bundle_data;
class gs2c_require_bundle_data;
class c2gs_purchase_bundle;
class gs2c_purchase_bundle;
class c2gs_people_boss;
class gs2c_people_boss;
class c2gs_award_people_boss;
class gs2c_award_people_boss;
class c2gs_recharge;
class gs2c_recharge;
class c2gs_pray_data;
class gs2c_pray_data;
class c2gs_pray_rewards;
class gs2c_pray_rewards;
class c2gs_get_achievement_info;
class gs2c_get_achievement_info;
class c2gs_request_achievement;
class gs2c_request_achievement;
class gs2c_achievement_change;
class c2gs_special_ring_infos;
class gs2c_special_ring_infos;
class c2gs_special_ring_activate;
class gs2c_special_ring_activate;
class c2gs_special_ring_level_up;
class gs2c_special_ring_level_up;
class c2gs_open_newsabac;
class gs2c_newsabac_info;
class c2gs_apply_newsabac_war;
class gs2c_apply_newsabac_war;
class gs2c_newsabac_historyinfo;
class c2gs_newsabac_start_trans;
class gs2c_newsabac_start_trans;
class c2gs_newsabac_trans_interrput;
class c2gs_newsabac_trans_complete;
class gs2c_newsabac_has_open;
class c2gs_start_to_transmigrate;
class g2cs_start_to_transmigrate;
class gs2c_transmigrate_progress;
class gs2c_transcopy_monster_count;
class gs2c_transmigrate_result;
class gs2c_notice_full_exp;
class gs2c_guard_exp;
class c2gs_receive_guard_exp;
class gs2c_title_expired;
class c2gs_hero_info;
class gs2c_hero_info;
class c2gs_hero_action;
class gs2c_hero_action;
class c2gs_sabac_worship_infos;
class gs2c_sabac_worship_infos;
class c2gs_sabac_worshiped;
class gs2c_sabac_worshiped;
class c2gs_equip_suit_infos;
class gs2c_equip_suit_infos;
class c2gs_equip_suit_activate;
class gs2c_equip_suit_activate;
class c2gs_zs_info;
class gs2c_zs_info;
class c2gs_zs_exchange;
class gs2c_zs_exchange;
class c2gs_zs_level_up;
class gs2c_zs_level_up;
class gs2c_add_item_exp;
class c2gs_onhook_exp;
class gs2c_onhook_exp;
class c2gs_onhook_req;
class gs2c_onhook_req;
class c2gs_get_onhook_exp;
class gs2c_get_onhook_exp;
class gs2c_receive_compose_data;
class c2gs_get_compose_item;
class gs2c_get_compose_item;
class c2gs_receive_compose_data;
class gs2c_icon_state;
class gs2c_get_foreshow_info;
class c2gs_get_foreshow_award;
class gs2c_get_foreshow_award;
class c2gs_get_achieve_info;
class gs2c_get_achieve_info;
class gs2c_get_achieve_info_change;
class c2gs_get_achieve_award;
class gs2c_get_achieve_award;
class c2gs_get_medal;
class gs2c_get_medal_result;
class gs2c_get_download;
class c2gs_get_download_result;
class c2gs_merge_activity_config;
class gs2c_merge_activity_config;
class c2gs_merge_compare_info;
class gs2c_merge_compare_info;
class c2gs_merge_compare_rank;
class gs2c_merge_compare_rank;
class c2gs_merge_shop_info;
class gs2c_merge_shop_info;
class c2gs_merge_shop_buy;
class gs2c_merge_shop_buy;
class c2gs_merge_pay_info;
class gs2c_merge_pay_info;
class c2gs_merge_pay_get;
class gs2c_merge_pay_get;
class gs2c_update_monster_owner;
class c2gs_artifact_info;
class gs2c_artifact_info;
class c2gs_artifact_smelt;
class gs2c_artifact_smelt;
class c2gs_artifact_mixdevice;
class gs2c_artifact_mixdevice;
class c2gs_artifact_compose;
class gs2c_artifact_compose;
class c2gs_artifact_equip;
class gs2c_artifact_equip;
class c2gs_artifact_unequip;
class gs2c_artifact_unequip;
class gs2c_update_artifact_piece;
class gs2c_update_artifact_bag;
class c2gs_elite_task_info;
class gs2c_elite_task_info;
class gs2c_update_elite_task_progress;
class c2gs_elite_task_get_reward;
class gs2c_elite_task_get_reward;
class c2gs_card_info;
class gs2c_card_info;
class c2gs_buy_card;
class gs2c_buy_card;
class c2gs_card_reward;
class gs2c_card_reward;
class c2gs_continue_pay_config;
class gs2c_continue_pay_config;
class c2gs_continue_pay_info;
class gs2c_continue_pay_info;
class c2gs_continue_pay_reward;
class gs2c_continue_pay_reward;
class c2gs_continue_cost_info;
class gs2c_continue_cost_info;
class c2gs_continue_cost_reward;
class gs2c_continue_cost_reward;
class c2gs_war_soul_info;
class gs2c_war_soul_info;
class c2gs_war_soul_find;
class gs2c_war_soul_find;
class c2gs_war_soul_level;
class gs2c_war_soul_level;
class c2gs_war_soul_compose;
class gs2c_war_soul_compose;
class c2gs_war_soul_equip;
class gs2c_war_soul_equip;
class c2gs_war_soul_unequip;
class gs2c_war_soul_unequip;
class gs2c_update_war_soul_bag;
class gs2c_server_boss_info;
class gs2c_server_boss_league_info_add;
class gs2c_server_boss_player_info_add;
class gs2c_server_boss_update_damage;
class c2gs_server_boss_speedup;
class gs2c_server_boss_speedup;
class c2gs_server_boss_slow;
class gs2c_server_boss_slow;
class gs2c_server_boss_update_rate;
class c2gs_hunt_boss_info;
class gs2c_hunt_boss_info;
class gs2c_hunt_boss_update;
class c2gs_hunt_boss_reward;
class gs2c_hunt_boss_reward;
class gs2c_league_pvp_rank;
class gs2c_league_pvp_score_update;
class c2gs_talent_boss_info;
class gs2c_talent_boss_info;
class c2gs_buy_energy;
class gs2c_buy_energy;
class c2gs_refresh_talent_boss;
class gs2c_refresh_talent_boss;
class c2gs_advance_boss_level;
class gs2c_advance_boss_level;
class c2gs_abyss_boss_info;
class gs2c_abyss_boss_info;
class c2gs_abyss_boss_take_ticket;
class gs2c_abyss_boss_take_ticket;
class c2gs_single_pay_info;
class gs2c_single_pay_info;
class c2gs_search_dragon_info;
class gs2c_search_dragon_info;
class c2gs_operate_activity_info;
class gs2c_operate_activity_info;
class c2gs_operate_activity_data;
class gs2c_operate_activity_data;
class c2gs_operate_activity_reward;
class gs2c_operate_activity_reward;
class c2gs_recharge_turutable_record;
class gs2c_recharge_turutable_record;
class c2gs_magic_info;
class gs2c_magic_info;
class c2gs_magic_level;
class gs2c_magic_level;
class c2gs_magic_reward;
class gs2c_magic_reward;
class c2gs_dragon_ball_info;
class gs2c_dragon_ball_info;
class c2gs_dragon_ball_activate;
class gs2c_dragon_ball_activate;
class c2gs_dragon_ball_wish;
class gs2c_dragon_ball_wish;
class c2gs_mystery_shop_info;
class gs2c_mystery_shop_info;
class c2gs_mystery_shop_buy;
class gs2c_mystery_shop_buy;
class c2gs_operate_activity_cost_rank_list;
class gs2c_operate_activity_cost_rank_list;
class c2gs_sky_boss_info;
class gs2c_sky_boss_info;
class c2gs_wing_equip_info;
class gs2c_wing_equip_info;
class c2gs_wing_equip_on;
class gs2c_wing_equip_on;
class c2gs_wing_equip_down;
class gs2c_wing_equip_down;
class c2gs_wing_equip_decompose;
class gs2c_wing_equip_decompose;
class c2gs_egg_info;
class gs2c_egg_info;
class c2gs_egg;
class gs2c_egg;
class c2gs_egg_record_info;
class gs2c_egg_record_info;
class c2gs_egg_out;
class gs2c_egg_out;
class c2gs_rebate_reward;
class gs2c_rebate_reward;
class c2gs_special_dragon;
class gs2c_special_dragon;
class c2gs_special_dragon_out;
class gs2c_special_dragon_out;
class c2gs_draw_card_info;
class gs2c_draw_card_info;
class c2gs_draw_card_award;
class gs2c_draw_card_award;
class c2gs_draw_card_refresh;
class gs2c_draw_card_refresh;
class c2gs_talent_boss_mopup;
class gs2c_talent_boss_mopup;
class c2gs_refine_copy_info;
class gs2c_refine_copy_info;
class c2gs_refine_copy_award;
class gs2c_refine_copy_award;
class c2gs_refine_copy_mopup;
class gs2c_refine_copy_mopup;
class c2gs_ba_equip_on;
class gs2c_ba_equip_on;
class c2gs_ba_equip_down;
class gs2c_ba_equip_down;
class c2gs_ba_equip_decompose;
class gs2c_ba_equip_decompose;
class c2gs_ba_equip_compose;
class gs2c_ba_equip_compose;
class c2gs_ba_road_info;
class gs2c_ba_road_info;
class c2gs_fashion_list;
class gs2c_fashion_list;
class c2gs_equip_fashion;
class gs2c_equip_fashion;
class c2gs_sbk_equip_level;
class gs2c_sbk_equip_level;
class c2gs_sbk_equip_on;
class gs2c_sbk_equip_on;
class c2gs_sbk_equip_down;
class gs2c_sbk_equip_down;
class c2gs_pre_luck;
class gs2c_pre_luck;
class c2gs_luck;
class gs2c_luck;
class c2gs_reach_config;
class gs2c_reach_config;
class c2gs_reach_info;
class gs2c_reach_info;
class gs2c_reach_update;
class c2gs_reach_reward;
class gs2c_reach_reward;
class c2gs_samsara_info;
class gs2c_samsara_info;
class c2gs_samsara_convert;
class gs2c_samsara_convert;
class c2gs_samsara_level_up;
class gs2c_samsara_level_up;
class c2gs_samsara_equip_on;
class gs2c_samsara_equip_on;
class c2gs_samsara_equip_down;
class gs2c_samsara_equip_down;
class c2gs_samsara_equip_decompose;
class gs2c_samsara_equip_decompose;
class c2gs_samsara_equip_compose;
class gs2c_samsara_equip_compose;
class c2gs_samsara_equip_level_up;
class gs2c_samsara_equip_level_up;
class c2gs_samsara_copy_info;
class gs2c_samsara_copy_info;
class c2gs_samsara_activity_info;
class gs2c_samsara_activity_info;
class gs2c_samsara_update_activity;
class c2gs_ghost_info;
class gs2c_ghost_info;
class c2gs_ghost_on;
class gs2c_ghost_on;
class c2gs_ghost_down;
class gs2c_ghost_down;
class c2gs_ghost_decompose;
class gs2c_ghost_decompose;
class gs2c_ghost_update_bag;
class c2gs_ghost_level_up;
class gs2c_ghost_level_up;
class c2gs_ghost_copy_info;
class gs2c_ghost_copy_info;
class c2gs_ghost_copy_level_up;
class gs2c_ghost_copy_level_up;
class c2gs_ghost_gift_info;
class gs2c_ghost_gift_info;
class c2gs_ghost_gift_get;
class gs2c_ghost_gift_get;
class c2gs_ghost_pre_panel;
class gs2c_ghost_pre_panel;
class c2gs_ghost_panel;
class gs2c_ghost_panel;
class c2gs_ghost_shop;
class gs2c_ghost_shop;
class c2gs_luck_equip_decompose;
class gs2c_luck_equip_decompose;
class c2gs_bt_auction_config;
class gs2c_bt_auction_config;
class c2gs_bt_auction_info;
class gs2c_bt_auction_info;

// The id a class is sent under. Only classes that GameCode names have one, so sending a record
// or a class without an id does not compile.
template <class T>
struct MessageId;

template <class T>
inline constexpr GameCode IdOf = MessageId<T>::value;

template <class... T>
struct MessageTypeList {};

template <>
struct MessageId<c2ls_login_test> {
    static constexpr GameCode value = GameCode::CMD_C2LS_Login_Test;
};
template <>
struct MessageId<ls2c_login_ret> {
    static constexpr GameCode value = GameCode::CMD_LS2C_Login_Ret;
};
template <>
struct MessageId<gs2c_ls2c_loginexdata_ret> {
    static constexpr GameCode value = GameCode::CMD_GS2C_LS2C_LoginExData_Ret;
};
template <>
struct MessageId<c2ls_request_game_server_list> {
    static constexpr GameCode value = GameCode::CMD_C2LS_RequestGameServerList;
};
template <>
struct MessageId<gameserverinfo> {
    static constexpr GameCode value = GameCode::CMD_GameServerInfo;
};
template <>
struct MessageId<ls2c_gameserverlist_ret> {
    static constexpr GameCode value = GameCode::CMD_LS2C_GameServerList_Ret;
};
template <>
struct MessageId<c2ls_request_sel_gameserver> {
    static constexpr GameCode value = GameCode::CMD_C2LS_RequestSelGameServer;
};
template <>
struct MessageId<ls2c_sel_gameserver_ret> {
    static constexpr GameCode value = GameCode::CMD_LS2C_SelGameServer_Ret;
};
template <>
struct MessageId<c2ls_back_prestatus> {
    static constexpr GameCode value = GameCode::CMD_C2LS_BackPreStatus;
};
template <>
struct MessageId<c2ls_request_gameserverist_ex> {
    static constexpr GameCode value = GameCode::CMD_C2LS_RequestGameServerListEx;
};
template <>
struct MessageId<c2ls_loginex> {
    static constexpr GameCode value = GameCode::CMD_C2LS_LoginEx;
};
template <>
struct MessageId<c2ls_register_test> {
    static constexpr GameCode value = GameCode::CMD_C2LS_Register_Test;
};
template <>
struct MessageId<ls2c_register_ret> {
    static constexpr GameCode value = GameCode::CMD_LS2C_Register_Ret;
};
template <>
struct MessageId<c2ls_cross_login_test> {
    static constexpr GameCode value = GameCode::CMD_C2LS_CrossLogin_Test;
};
template <>
struct MessageId<ls2c_cross_login_ret> {
    static constexpr GameCode value = GameCode::CMD_LS2C_CrossLogin_Ret;
};
template <>
struct MessageId<c2ls_announcement> {
    static constexpr GameCode value = GameCode::CMD_C2LS_Announcement;
};
template <>
struct MessageId<ls2c_announcement> {
    static constexpr GameCode value = GameCode::CMD_LS2C_Announcement;
};
template <>
struct MessageId<ls2c_hide> {
    static constexpr GameCode value = GameCode::CMD_LS2C_Hide;
};
template <>
struct MessageId<ls2c_pay_type> {
    static constexpr GameCode value = GameCode::CMD_LS2C_Pay_Type;
};
template <>
struct MessageId<gs2c_player_property> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_property;
};
template <>
struct MessageId<gs2c_player_fight_property> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_fight_property;
};
template <>
struct MessageId<gs2c_player_single_property> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_single_property;
};
template <>
struct MessageId<gs2c_player_single_property_sync> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_single_property_sync;
};
template <>
struct MessageId<gs2c_buffer_attach> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buffer_attach;
};
template <>
struct MessageId<gs2c_buffer_remove> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buffer_remove;
};
template <>
struct MessageId<gs2c_role_effect> {
    static constexpr GameCode value = GameCode::cmd_gs2c_role_effect;
};
template <>
struct MessageId<c2gs_use_skill> {
    static constexpr GameCode value = GameCode::cmd_c2gs_use_skill;
};
template <>
struct MessageId<gs2c_use_skill> {
    static constexpr GameCode value = GameCode::cmd_gs2c_use_skill;
};
template <>
struct MessageId<gs2c_stop_skill> {
    static constexpr GameCode value = GameCode::cmd_gs2c_stop_skill;
};
template <>
struct MessageId<gs2c_skill_effect> {
    static constexpr GameCode value = GameCode::cmd_gs2c_skill_effect;
};
template <>
struct MessageId<c2gs_recover_life> {
    static constexpr GameCode value = GameCode::cmd_c2gs_recover_life;
};
template <>
struct MessageId<gs2c_recover_life> {
    static constexpr GameCode value = GameCode::cmd_gs2c_recover_life;
};
template <>
struct MessageId<c2gs_leave_game> {
    static constexpr GameCode value = GameCode::cmd_c2gs_leave_game;
};
template <>
struct MessageId<gs2c_update_skill_proficiency> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_skill_proficiency;
};
template <>
struct MessageId<c2gs_level_up_skill> {
    static constexpr GameCode value = GameCode::cmd_c2gs_level_up_skill;
};
template <>
struct MessageId<gs2c_level_up_skill> {
    static constexpr GameCode value = GameCode::cmd_gs2c_level_up_skill;
};
template <>
struct MessageId<c2gs_add_skill_proficiency> {
    static constexpr GameCode value = GameCode::cmd_c2gs_add_skill_proficiency;
};
template <>
struct MessageId<gs2c_add_skill_proficiency> {
    static constexpr GameCode value = GameCode::cmd_gs2c_add_skill_proficiency;
};
template <>
struct MessageId<c2gs_set_skill> {
    static constexpr GameCode value = GameCode::cmd_c2gs_set_skill;
};
template <>
struct MessageId<c2gs_open_skill> {
    static constexpr GameCode value = GameCode::cmd_c2gs_open_skill;
};
template <>
struct MessageId<gs2c_open_skill> {
    static constexpr GameCode value = GameCode::cmd_gs2c_open_skill;
};
template <>
struct MessageId<c2gs_change_pk_state> {
    static constexpr GameCode value = GameCode::cmd_c2gs_change_pk_state;
};
template <>
struct MessageId<c2gs_choose_camp> {
    static constexpr GameCode value = GameCode::cmd_c2gs_choose_camp;
};
template <>
struct MessageId<c2gs_camp_leader> {
    static constexpr GameCode value = GameCode::cmd_c2gs_camp_leader;
};
template <>
struct MessageId<gs2c_camp_leader> {
    static constexpr GameCode value = GameCode::cmd_gs2c_camp_leader;
};
template <>
struct MessageId<c2gs_pre_transfer_shoes> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_transfer_shoes;
};
template <>
struct MessageId<gs2c_pre_transfer_shoes> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_transfer_shoes;
};
template <>
struct MessageId<c2gs_transfer_shoes> {
    static constexpr GameCode value = GameCode::cmd_c2gs_transfer_shoes;
};
template <>
struct MessageId<gs2c_pre_transfer_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_transfer_item;
};
template <>
struct MessageId<c2gs_rename> {
    static constexpr GameCode value = GameCode::cmd_c2gs_rename;
};
template <>
struct MessageId<gs2c_rename> {
    static constexpr GameCode value = GameCode::cmd_gs2c_rename;
};
template <>
struct MessageId<gs2c_change_map> {
    static constexpr GameCode value = GameCode::cmd_gs2c_change_map;
};
template <>
struct MessageId<c2gs_pre_changemap_at_transport> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_changemap_at_transport;
};
template <>
struct MessageId<gs2c_pre_changemap_at_transport> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_changemap_at_transport;
};
template <>
struct MessageId<c2gs_changemap_at_transport> {
    static constexpr GameCode value = GameCode::cmd_c2gs_changemap_at_transport;
};
template <>
struct MessageId<c2gs_get_lines> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_lines;
};
template <>
struct MessageId<gs2c_get_lines> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_lines;
};
template <>
struct MessageId<c2gs_change_line> {
    static constexpr GameCode value = GameCode::cmd_c2gs_change_line;
};
template <>
struct MessageId<gs2c_all_copy_cd_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_all_copy_cd_info;
};
template <>
struct MessageId<c2gs_enter_copy_map> {
    static constexpr GameCode value = GameCode::cmd_c2gs_enter_copy_map;
};
template <>
struct MessageId<gs2c_need_buy_copy_map_cd> {
    static constexpr GameCode value = GameCode::cmd_gs2c_need_buy_copy_map_cd;
};
template <>
struct MessageId<c2gs_buy_copy_map_cd> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_copy_map_cd;
};
template <>
struct MessageId<c2gs_leave_copy_map> {
    static constexpr GameCode value = GameCode::cmd_c2gs_leave_copy_map;
};
template <>
struct MessageId<gs2c_updat_player_copy_cd_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_updat_player_copy_cd_info;
};
template <>
struct MessageId<c2gs_pre_enter_copy_map> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_enter_copy_map;
};
template <>
struct MessageId<gs2c_pre_enter_copy_map> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_enter_copy_map;
};
template <>
struct MessageId<c2gs_pre_transport_by_npc> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_transport_by_npc;
};
template <>
struct MessageId<gs2c_pre_transport_by_npc> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_transport_by_npc;
};
template <>
struct MessageId<c2gs_transport_by_npc> {
    static constexpr GameCode value = GameCode::cmd_c2gs_transport_by_npc;
};
template <>
struct MessageId<c2gs_pre_leave_copy_map> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_leave_copy_map;
};
template <>
struct MessageId<gs2c_pre_leave_copy_map> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_leave_copy_map;
};
template <>
struct MessageId<gs2c_copy_monster_count> {
    static constexpr GameCode value = GameCode::cmd_gs2c_copy_monster_count;
};
template <>
struct MessageId<gs2c_copy_complete> {
    static constexpr GameCode value = GameCode::cmd_gs2c_copy_complete;
};
template <>
struct MessageId<gs2c_copy_left_time> {
    static constexpr GameCode value = GameCode::cmd_gs2c_copy_left_time;
};
template <>
struct MessageId<c2gs_tower_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_tower_info;
};
template <>
struct MessageId<gs2c_tower_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_tower_info;
};
template <>
struct MessageId<c2gs_tower_sweep> {
    static constexpr GameCode value = GameCode::cmd_c2gs_tower_sweep;
};
template <>
struct MessageId<gs2c_tower_sweep> {
    static constexpr GameCode value = GameCode::cmd_gs2c_tower_sweep;
};
template <>
struct MessageId<c2gs_tower_get_gift> {
    static constexpr GameCode value = GameCode::cmd_c2gs_tower_get_gift;
};
template <>
struct MessageId<gs2c_tower_get_gift> {
    static constexpr GameCode value = GameCode::cmd_gs2c_tower_get_gift;
};
template <>
struct MessageId<gs2c_tower_fail> {
    static constexpr GameCode value = GameCode::cmd_gs2c_tower_fail;
};
template <>
struct MessageId<gs2c_buy_copy_map_cd> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buy_copy_map_cd;
};
template <>
struct MessageId<gs2c_all_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_all_boss_info;
};
template <>
struct MessageId<gs2c_boss_info_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_boss_info_update;
};
template <>
struct MessageId<c2gs_tower_reset> {
    static constexpr GameCode value = GameCode::cmd_c2gs_tower_reset;
};
template <>
struct MessageId<c2gs_buy_boss_home> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_boss_home;
};
template <>
struct MessageId<gs2c_buy_boss_home> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buy_boss_home;
};
template <>
struct MessageId<c2gs_boss_home_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_boss_home_info;
};
template <>
struct MessageId<gs2c_boss_home_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_boss_home_info;
};
template <>
struct MessageId<c2gs_boss_home_status> {
    static constexpr GameCode value = GameCode::cmd_c2gs_boss_home_status;
};
template <>
struct MessageId<gs2c_boss_home_status> {
    static constexpr GameCode value = GameCode::cmd_gs2c_boss_home_status;
};
template <>
struct MessageId<gs2c_boss_home_dead_notice> {
    static constexpr GameCode value = GameCode::cmd_gs2c_boss_home_dead_notice;
};
template <>
struct MessageId<gs2c_arrow_msg> {
    static constexpr GameCode value = GameCode::cmd_gs2c_arrow_msg;
};
template <>
struct MessageId<c2gs_respond_arrow> {
    static constexpr GameCode value = GameCode::cmd_c2gs_respond_arrow;
};
template <>
struct MessageId<gs2c_respond_arrow> {
    static constexpr GameCode value = GameCode::cmd_gs2c_respond_arrow;
};
template <>
struct MessageId<c2gs_pre_mine> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_mine;
};
template <>
struct MessageId<gs2c_pre_mine> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_mine;
};
template <>
struct MessageId<c2gs_mine> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mine;
};
template <>
struct MessageId<gs2c_mine> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mine;
};
template <>
struct MessageId<c2gs_mine_into_bag> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mine_into_bag;
};
template <>
struct MessageId<gs2c_mine_into_bag> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mine_into_bag;
};
template <>
struct MessageId<gs2c_mine_change> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mine_change;
};
template <>
struct MessageId<gs2c_mine_hp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mine_hp;
};
template <>
struct MessageId<c2gs_interrupt_mine> {
    static constexpr GameCode value = GameCode::cmd_c2gs_interrupt_mine;
};
template <>
struct MessageId<gs2c_mine_action> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mine_action;
};
template <>
struct MessageId<c2gs_get_privateboss_cd> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_privateboss_cd;
};
template <>
struct MessageId<gs2c_get_privateboss_cd> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_privateboss_cd;
};
template <>
struct MessageId<c2gs_get_single_boss_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_single_boss_award;
};
template <>
struct MessageId<gs2c_get_single_boss_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_single_boss_award;
};
template <>
struct MessageId<gs2c_all_old_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_all_old_boss_info;
};
template <>
struct MessageId<gs2c_old_boss_info_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_old_boss_info_update;
};
template <>
struct MessageId<c2gs_get_essence_refresh_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_essence_refresh_info;
};
template <>
struct MessageId<gs2c_get_essence_refresh_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_essence_refresh_info;
};
template <>
struct MessageId<gs2c_update_essence_refresh_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_essence_refresh_info;
};
template <>
struct MessageId<c2gs_onekey_finish_single_copy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_onekey_finish_single_copy;
};
template <>
struct MessageId<gs2c_onekey_finish_single_copy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_onekey_finish_single_copy;
};
template <>
struct MessageId<gs2c_boss_refresh_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_boss_refresh_info;
};
template <>
struct MessageId<gs2c_update_boss_refresh_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_boss_refresh_info;
};
template <>
struct MessageId<c2gs_player_move> {
    static constexpr GameCode value = GameCode::cmd_c2gs_player_move;
};
template <>
struct MessageId<gs2c_player_move> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_move;
};
template <>
struct MessageId<c2gs_player_stop_move> {
    static constexpr GameCode value = GameCode::cmd_c2gs_player_stop_move;
};
template <>
struct MessageId<gs2c_player_stop_move> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_stop_move;
};
template <>
struct MessageId<gs2c_player_sync_pos> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_sync_pos;
};
template <>
struct MessageId<gs2c_look_info_player> {
    static constexpr GameCode value = GameCode::cmd_gs2c_look_info_player;
};
template <>
struct MessageId<gs2c_look_info_monster> {
    static constexpr GameCode value = GameCode::cmd_gs2c_look_info_monster;
};
template <>
struct MessageId<gs2c_look_info_npc> {
    static constexpr GameCode value = GameCode::cmd_gs2c_look_info_npc;
};
template <>
struct MessageId<gs2c_look_info_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_look_info_item;
};
template <>
struct MessageId<gs2c_look_info_trap> {
    static constexpr GameCode value = GameCode::cmd_gs2c_look_info_trap;
};
template <>
struct MessageId<gs2c_actor_disapearlist> {
    static constexpr GameCode value = GameCode::cmd_gs2c_actor_disapearlist;
};
template <>
struct MessageId<gs2c_monster_stop_move> {
    static constexpr GameCode value = GameCode::cmd_gs2c_monster_stop_move;
};
template <>
struct MessageId<gs2c_monster_move_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_monster_move_info;
};
template <>
struct MessageId<gs2c_look_info_pet> {
    static constexpr GameCode value = GameCode::cmd_gs2c_look_info_pet;
};
template <>
struct MessageId<gs2c_remove_pet> {
    static constexpr GameCode value = GameCode::cmd_gs2c_remove_pet;
};
template <>
struct MessageId<gs2c_pet_stop_move> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pet_stop_move;
};
template <>
struct MessageId<gs2c_pet_move_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pet_move_info;
};
template <>
struct MessageId<gs2c_teleport> {
    static constexpr GameCode value = GameCode::cmd_gs2c_teleport;
};
template <>
struct MessageId<gs2c_pet_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pet_info;
};
template <>
struct MessageId<gs2c_skill_push_role_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_skill_push_role_list;
};
template <>
struct MessageId<c2gs_chat> {
    static constexpr GameCode value = GameCode::cmd_c2gs_chat;
};
template <>
struct MessageId<gs2c_chat> {
    static constexpr GameCode value = GameCode::cmd_gs2c_chat;
};
template <>
struct MessageId<c2gs_chat_private_by_id> {
    static constexpr GameCode value = GameCode::cmd_c2gs_chat_private_by_id;
};
template <>
struct MessageId<gs2c_chat_private_to_recver> {
    static constexpr GameCode value = GameCode::cmd_gs2c_chat_private_to_recver;
};
template <>
struct MessageId<c2gs_chat_private_by_name> {
    static constexpr GameCode value = GameCode::cmd_c2gs_chat_private_by_name;
};
template <>
struct MessageId<gs2c_chat_private_to_sender> {
    static constexpr GameCode value = GameCode::cmd_gs2c_chat_private_to_sender;
};
template <>
struct MessageId<gs2c_chat_system> {
    static constexpr GameCode value = GameCode::cmd_gs2c_chat_system;
};
template <>
struct MessageId<gs2c_chat_rescue> {
    static constexpr GameCode value = GameCode::cmd_gs2c_chat_rescue;
};
template <>
struct MessageId<c2gs_voice_chat_consume_horn> {
    static constexpr GameCode value = GameCode::cmd_c2gs_voice_chat_consume_horn;
};
template <>
struct MessageId<gs2c_voice_chat_consume_horn> {
    static constexpr GameCode value = GameCode::cmd_gs2c_voice_chat_consume_horn;
};
template <>
struct MessageId<c2gs_pick_up_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pick_up_item;
};
template <>
struct MessageId<gs2c_item_change> {
    static constexpr GameCode value = GameCode::cmd_gs2c_item_change;
};
template <>
struct MessageId<gs2c_bag_items> {
    static constexpr GameCode value = GameCode::cmd_gs2c_bag_items;
};
template <>
struct MessageId<gs2c_bag_add_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_bag_add_item;
};
template <>
struct MessageId<gs2c_bag_delete_items> {
    static constexpr GameCode value = GameCode::cmd_gs2c_bag_delete_items;
};
template <>
struct MessageId<c2gs_use_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_use_item;
};
template <>
struct MessageId<c2gs_bag_sell_items> {
    static constexpr GameCode value = GameCode::cmd_c2gs_bag_sell_items;
};
template <>
struct MessageId<gs2c_bag_sell_items> {
    static constexpr GameCode value = GameCode::cmd_gs2c_bag_sell_items;
};
template <>
struct MessageId<c2gs_bag_sort> {
    static constexpr GameCode value = GameCode::cmd_c2gs_bag_sort;
};
template <>
struct MessageId<c2gs_exchange_bag_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_exchange_bag_item;
};
template <>
struct MessageId<gs2c_exchange_bag_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_exchange_bag_item;
};
template <>
struct MessageId<gs2c_money_changed> {
    static constexpr GameCode value = GameCode::cmd_gs2c_money_changed;
};
template <>
struct MessageId<c2gs_quick_item_change> {
    static constexpr GameCode value = GameCode::cmd_c2gs_quick_item_change;
};
template <>
struct MessageId<gs2c_pick_up_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pick_up_item;
};
template <>
struct MessageId<c2gs_open_bag> {
    static constexpr GameCode value = GameCode::cmd_c2gs_open_bag;
};
template <>
struct MessageId<gs2c_open_bag> {
    static constexpr GameCode value = GameCode::cmd_gs2c_open_bag;
};
template <>
struct MessageId<c2gs_bag_to_warehouse> {
    static constexpr GameCode value = GameCode::cmd_c2gs_bag_to_warehouse;
};
template <>
struct MessageId<c2gs_warehouse_to_bag> {
    static constexpr GameCode value = GameCode::cmd_c2gs_warehouse_to_bag;
};
template <>
struct MessageId<gs2c_item_lucky> {
    static constexpr GameCode value = GameCode::cmd_gs2c_item_lucky;
};
template <>
struct MessageId<c2gs_luturntablehouse_to_bag> {
    static constexpr GameCode value = GameCode::cmd_c2gs_luturntablehouse_to_bag;
};
template <>
struct MessageId<c2gs_item_lucky> {
    static constexpr GameCode value = GameCode::cmd_c2gs_item_lucky;
};
template <>
struct MessageId<c2gs_onekey_equip_to_warehouse> {
    static constexpr GameCode value = GameCode::cmd_c2gs_onekey_equip_to_warehouse;
};
template <>
struct MessageId<c2gs_onekey_warehouse_to_bag> {
    static constexpr GameCode value = GameCode::cmd_c2gs_onekey_warehouse_to_bag;
};
template <>
struct MessageId<c2gs_equip_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_item;
};
template <>
struct MessageId<c2gs_unequip_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_unequip_item;
};
template <>
struct MessageId<gs2c_sync_equip_event> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sync_equip_event;
};
template <>
struct MessageId<c2gs_get_item_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_item_info;
};
template <>
struct MessageId<gs2c_item_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_item_info;
};
template <>
struct MessageId<c2gs_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_decompose;
};
template <>
struct MessageId<gs2c_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_decompose;
};
template <>
struct MessageId<c2gs_equip_streng> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_streng;
};
template <>
struct MessageId<gs2c_equip_streng> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_streng;
};
template <>
struct MessageId<c2gs_medal_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_medal_level_up;
};
template <>
struct MessageId<gs2c_medal_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_medal_level_up;
};
template <>
struct MessageId<c2gs_equip_xilian> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_xilian;
};
template <>
struct MessageId<gs2c_equip_xilian> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_xilian;
};
template <>
struct MessageId<c2gs_equip_replace_prop> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_replace_prop;
};
template <>
struct MessageId<gs2c_equip_replace_prop> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_replace_prop;
};
template <>
struct MessageId<c2gs_stone_compose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_stone_compose;
};
template <>
struct MessageId<gs2c_stone_compose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_stone_compose;
};
template <>
struct MessageId<c2gs_stone_inlay> {
    static constexpr GameCode value = GameCode::cmd_c2gs_stone_inlay;
};
template <>
struct MessageId<gs2c_stone_inlay> {
    static constexpr GameCode value = GameCode::cmd_gs2c_stone_inlay;
};
template <>
struct MessageId<c2gs_stone_hole> {
    static constexpr GameCode value = GameCode::cmd_c2gs_stone_hole;
};
template <>
struct MessageId<gs2c_stone_hole> {
    static constexpr GameCode value = GameCode::cmd_gs2c_stone_hole;
};
template <>
struct MessageId<c2gs_wing_train> {
    static constexpr GameCode value = GameCode::cmd_c2gs_wing_train;
};
template <>
struct MessageId<gs2c_wing_train> {
    static constexpr GameCode value = GameCode::cmd_gs2c_wing_train;
};
template <>
struct MessageId<c2gs_equip_recast> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_recast;
};
template <>
struct MessageId<gs2c_equip_recast> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_recast;
};
template <>
struct MessageId<c2gs_equip_star> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_star;
};
template <>
struct MessageId<gs2c_equip_star> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_star;
};
template <>
struct MessageId<c2gs_get_single_shop_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_single_shop_item;
};
template <>
struct MessageId<gs2c_get_single_shop_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_single_shop_item;
};
template <>
struct MessageId<c2gs_turn_into_gold_infos> {
    static constexpr GameCode value = GameCode::cmd_c2gs_turn_into_gold_infos;
};
template <>
struct MessageId<gs2c_turn_into_gold_infos> {
    static constexpr GameCode value = GameCode::cmd_gs2c_turn_into_gold_infos;
};
template <>
struct MessageId<c2gs_turn_into_gold> {
    static constexpr GameCode value = GameCode::cmd_c2gs_turn_into_gold;
};
template <>
struct MessageId<gs2c_turn_into_gold> {
    static constexpr GameCode value = GameCode::cmd_gs2c_turn_into_gold;
};
template <>
struct MessageId<c2gs_wing_view_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_wing_view_info;
};
template <>
struct MessageId<gs2c_wing_view_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_wing_view_info;
};
template <>
struct MessageId<c2gs_add_wing_view> {
    static constexpr GameCode value = GameCode::cmd_c2gs_add_wing_view;
};
template <>
struct MessageId<gs2c_add_wing_view> {
    static constexpr GameCode value = GameCode::cmd_gs2c_add_wing_view;
};
template <>
struct MessageId<c2gs_remove_wing_view> {
    static constexpr GameCode value = GameCode::cmd_c2gs_remove_wing_view;
};
template <>
struct MessageId<gs2c_remove_wing_view> {
    static constexpr GameCode value = GameCode::cmd_gs2c_remove_wing_view;
};
template <>
struct MessageId<gs2c_sync_wing_view_id> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sync_wing_view_id;
};
template <>
struct MessageId<c2gs_equip_smriti> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_smriti;
};
template <>
struct MessageId<gs2c_equip_smriti> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_smriti;
};
template <>
struct MessageId<c2gs_equip_intensify> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_intensify;
};
template <>
struct MessageId<gs2c_equip_intensify> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_intensify;
};
template <>
struct MessageId<c2gs_equip_revert> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_revert;
};
template <>
struct MessageId<gs2c_equip_revert> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_revert;
};
template <>
struct MessageId<c2gs_equip_stars_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_stars_up;
};
template <>
struct MessageId<gs2c_equip_stars_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_stars_up;
};
template <>
struct MessageId<c2gs_talent_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_talent_level_up;
};
template <>
struct MessageId<gs2c_talent_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_talent_level_up;
};
template <>
struct MessageId<c2gs_equip_godcast> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_godcast;
};
template <>
struct MessageId<gs2c_equip_godcast> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_godcast;
};
template <>
struct MessageId<c2gs_equip_godcast_revert> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_godcast_revert;
};
template <>
struct MessageId<gs2c_equip_godcast_revert> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_godcast_revert;
};
template <>
struct MessageId<c2gs_four_power_level> {
    static constexpr GameCode value = GameCode::cmd_c2gs_four_power_level;
};
template <>
struct MessageId<gs2c_four_power_level> {
    static constexpr GameCode value = GameCode::cmd_gs2c_four_power_level;
};
template <>
struct MessageId<c2gs_four_power_decompose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_four_power_decompose;
};
template <>
struct MessageId<gs2c_four_power_decompose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_four_power_decompose;
};
template <>
struct MessageId<c2gs_four_power_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_four_power_info;
};
template <>
struct MessageId<gs2c_four_power_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_four_power_info;
};
template <>
struct MessageId<c2gs_four_power_equip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_four_power_equip;
};
template <>
struct MessageId<gs2c_four_power_equip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_four_power_equip;
};
template <>
struct MessageId<c2gs_four_power_unequip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_four_power_unequip;
};
template <>
struct MessageId<gs2c_four_power_unequip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_four_power_unequip;
};
template <>
struct MessageId<c2gs_equip_refine> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_refine;
};
template <>
struct MessageId<gs2c_equip_refine> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_refine;
};
template <>
struct MessageId<gs2c_init_task_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_init_task_list;
};
template <>
struct MessageId<c2gs_accept_task> {
    static constexpr GameCode value = GameCode::cmd_c2gs_accept_task;
};
template <>
struct MessageId<gs2c_accept_task> {
    static constexpr GameCode value = GameCode::cmd_gs2c_accept_task;
};
template <>
struct MessageId<gs2c_player_task_progress_changed> {
    static constexpr GameCode value = GameCode::cmd_gs2c_player_task_progress_changed;
};
template <>
struct MessageId<c2gs_complete_task> {
    static constexpr GameCode value = GameCode::cmd_c2gs_complete_task;
};
template <>
struct MessageId<gs2c_complete_task> {
    static constexpr GameCode value = GameCode::cmd_gs2c_complete_task;
};
template <>
struct MessageId<c2gs_give_up_task> {
    static constexpr GameCode value = GameCode::cmd_c2gs_give_up_task;
};
template <>
struct MessageId<gs2c_give_up_task> {
    static constexpr GameCode value = GameCode::cmd_gs2c_give_up_task;
};
template <>
struct MessageId<gs2c_reset_task_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reset_task_list;
};
template <>
struct MessageId<c2gs_do_gather_task> {
    static constexpr GameCode value = GameCode::cmd_c2gs_do_gather_task;
};
template <>
struct MessageId<gs2c_guild_task> {
    static constexpr GameCode value = GameCode::cmd_gs2c_guild_task;
};
template <>
struct MessageId<c2gs_daily_task_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_daily_task_info;
};
template <>
struct MessageId<gs2c_daily_task_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_daily_task_info;
};
template <>
struct MessageId<c2gs_refresh_daily_task_star> {
    static constexpr GameCode value = GameCode::cmd_c2gs_refresh_daily_task_star;
};
template <>
struct MessageId<gs2c_refresh_daily_task_star> {
    static constexpr GameCode value = GameCode::cmd_gs2c_refresh_daily_task_star;
};
template <>
struct MessageId<c2gs_buy_daily_task_count> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_daily_task_count;
};
template <>
struct MessageId<gs2c_buy_daily_task_count> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buy_daily_task_count;
};
template <>
struct MessageId<c2gs_get_daily_task> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_daily_task;
};
template <>
struct MessageId<gs2c_get_daily_task> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_daily_task;
};
template <>
struct MessageId<gs2c_all_resident_task_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_all_resident_task_info;
};
template <>
struct MessageId<gs2c_update_resident_task_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_resident_task_info;
};
template <>
struct MessageId<c2gs_wuhun_task_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_wuhun_task_info;
};
template <>
struct MessageId<gs2c_wuhun_task_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_wuhun_task_info;
};
template <>
struct MessageId<c2gs_complete_wuhun_task> {
    static constexpr GameCode value = GameCode::cmd_c2gs_complete_wuhun_task;
};
template <>
struct MessageId<gs2c_complete_wuhun_task> {
    static constexpr GameCode value = GameCode::cmd_gs2c_complete_wuhun_task;
};
template <>
struct MessageId<c2gs_active_wuhun> {
    static constexpr GameCode value = GameCode::cmd_c2gs_active_wuhun;
};
template <>
struct MessageId<gs2c_active_wuhun> {
    static constexpr GameCode value = GameCode::cmd_gs2c_active_wuhun;
};
template <>
struct MessageId<gs2c_variant_data_set> {
    static constexpr GameCode value = GameCode::cmd_gs2c_variant_data_set;
};
template <>
struct MessageId<gs2c_active_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_active_info;
};
template <>
struct MessageId<c2gs_new_handler_guide> {
    static constexpr GameCode value = GameCode::cmd_c2gs_new_handler_guide;
};
template <>
struct MessageId<gs2c_new_handler_guide> {
    static constexpr GameCode value = GameCode::cmd_gs2c_new_handler_guide;
};
template <>
struct MessageId<c2gs_heart_beat> {
    static constexpr GameCode value = GameCode::cmd_c2gs_heart_beat;
};
template <>
struct MessageId<gs2c_kick_out> {
    static constexpr GameCode value = GameCode::cmd_gs2c_kick_out;
};
template <>
struct MessageId<gs2c_servertime> {
    static constexpr GameCode value = GameCode::cmd_gs2c_servertime;
};
template <>
struct MessageId<c2gs_npc_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_npc_buy;
};
template <>
struct MessageId<c2gs_get_shop_items> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_shop_items;
};
template <>
struct MessageId<gs2c_get_shop_items> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_shop_items;
};
template <>
struct MessageId<c2gs_get_pay_list> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_pay_list;
};
template <>
struct MessageId<gs2c_get_pay_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_pay_list;
};
template <>
struct MessageId<c2gs_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_shop_buy;
};
template <>
struct MessageId<c2gs_pay_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pay_buy;
};
template <>
struct MessageId<c2gs_get_vip_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_vip_award;
};
template <>
struct MessageId<gs2c_get_vip_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_vip_award;
};
template <>
struct MessageId<c2gs_get_first_pay_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_first_pay_award;
};
template <>
struct MessageId<gs2c_time_card_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_time_card_info;
};
template <>
struct MessageId<c2gs_get_time_card_daily_gold> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_time_card_daily_gold;
};
template <>
struct MessageId<gs2c_get_time_card_daily_gold> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_time_card_daily_gold;
};
template <>
struct MessageId<gs2c_activity_item_exchange_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_activity_item_exchange_info;
};
template <>
struct MessageId<gs2c_call_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_call_boss_info;
};
template <>
struct MessageId<gs2c_get_boss_config_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_boss_config_list;
};
template <>
struct MessageId<c2gs_daily_recharge_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_daily_recharge_info;
};
template <>
struct MessageId<gs2c_daily_recharge_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_daily_recharge_info;
};
template <>
struct MessageId<c2gs_daily_recharge_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_daily_recharge_reward;
};
template <>
struct MessageId<gs2c_daily_recharge_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_daily_recharge_reward;
};
template <>
struct MessageId<c2gs_daily_recharge_data> {
    static constexpr GameCode value = GameCode::cmd_c2gs_daily_recharge_data;
};
template <>
struct MessageId<gs2c_daily_recharge_data> {
    static constexpr GameCode value = GameCode::cmd_gs2c_daily_recharge_data;
};
template <>
struct MessageId<c2gs_add_friend> {
    static constexpr GameCode value = GameCode::cmd_c2gs_add_friend;
};
template <>
struct MessageId<gs2c_add_friend> {
    static constexpr GameCode value = GameCode::cmd_gs2c_add_friend;
};
template <>
struct MessageId<c2gs_add_friend_by_name> {
    static constexpr GameCode value = GameCode::cmd_c2gs_add_friend_by_name;
};
template <>
struct MessageId<gs2c_add_friend_by_name> {
    static constexpr GameCode value = GameCode::cmd_gs2c_add_friend_by_name;
};
template <>
struct MessageId<gs2c_add_friend_to_be_adder> {
    static constexpr GameCode value = GameCode::cmd_gs2c_add_friend_to_be_adder;
};
template <>
struct MessageId<c2gs_respond_add_friend> {
    static constexpr GameCode value = GameCode::cmd_c2gs_respond_add_friend;
};
template <>
struct MessageId<gs2c_respond_add_friend> {
    static constexpr GameCode value = GameCode::cmd_gs2c_respond_add_friend;
};
template <>
struct MessageId<c2gs_del_friend> {
    static constexpr GameCode value = GameCode::cmd_c2gs_del_friend;
};
template <>
struct MessageId<gs2c_del_friend> {
    static constexpr GameCode value = GameCode::cmd_gs2c_del_friend;
};
template <>
struct MessageId<c2gs_friend_list> {
    static constexpr GameCode value = GameCode::cmd_c2gs_friend_list;
};
template <>
struct MessageId<gs2c_friend_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_friend_list;
};
template <>
struct MessageId<gs2c_friend_add> {
    static constexpr GameCode value = GameCode::cmd_gs2c_friend_add;
};
template <>
struct MessageId<gs2c_friend_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_friend_update;
};
template <>
struct MessageId<gs2c_army_add> {
    static constexpr GameCode value = GameCode::cmd_gs2c_army_add;
};
template <>
struct MessageId<c2gs_del_army> {
    static constexpr GameCode value = GameCode::cmd_c2gs_del_army;
};
template <>
struct MessageId<gs2c_del_army> {
    static constexpr GameCode value = GameCode::cmd_gs2c_del_army;
};
template <>
struct MessageId<gs2c_army_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_army_update;
};
template <>
struct MessageId<c2gs_revenge_army> {
    static constexpr GameCode value = GameCode::cmd_c2gs_revenge_army;
};
template <>
struct MessageId<gs2c_revenge_army> {
    static constexpr GameCode value = GameCode::cmd_gs2c_revenge_army;
};
template <>
struct MessageId<c2gs_invite_team> {
    static constexpr GameCode value = GameCode::cmd_c2gs_invite_team;
};
template <>
struct MessageId<gs2c_invite_team> {
    static constexpr GameCode value = GameCode::cmd_gs2c_invite_team;
};
template <>
struct MessageId<gs2c_team_invite> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_invite;
};
template <>
struct MessageId<c2gs_join_team> {
    static constexpr GameCode value = GameCode::cmd_c2gs_join_team;
};
template <>
struct MessageId<c2gs_accept_or_refuse_team_invite> {
    static constexpr GameCode value = GameCode::cmd_c2gs_accept_or_refuse_team_invite;
};
template <>
struct MessageId<c2gs_aprove_or_refuse_join_team> {
    static constexpr GameCode value = GameCode::cmd_c2gs_aprove_or_refuse_join_team;
};
template <>
struct MessageId<gs2c_team_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_info;
};
template <>
struct MessageId<gs2c_add_team_member> {
    static constexpr GameCode value = GameCode::cmd_gs2c_add_team_member;
};
template <>
struct MessageId<gs2c_remove_team_member> {
    static constexpr GameCode value = GameCode::cmd_gs2c_remove_team_member;
};
template <>
struct MessageId<c2gs_exit_team> {
    static constexpr GameCode value = GameCode::cmd_c2gs_exit_team;
};
template <>
struct MessageId<gs2c_exit_team> {
    static constexpr GameCode value = GameCode::cmd_gs2c_exit_team;
};
template <>
struct MessageId<gs2c_remove_team> {
    static constexpr GameCode value = GameCode::cmd_gs2c_remove_team;
};
template <>
struct MessageId<c2gs_change_team_set> {
    static constexpr GameCode value = GameCode::cmd_c2gs_change_team_set;
};
template <>
struct MessageId<gs2c_change_team_set> {
    static constexpr GameCode value = GameCode::cmd_gs2c_change_team_set;
};
template <>
struct MessageId<c2gs_team_kick_out_member> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_kick_out_member;
};
template <>
struct MessageId<gs2c_team_kick_out_member> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_kick_out_member;
};
template <>
struct MessageId<gs2c_team_member_property_sync> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_member_property_sync;
};
template <>
struct MessageId<c2gs_team_create> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_create;
};
template <>
struct MessageId<c2gs_team_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_info;
};
template <>
struct MessageId<c2gs_team_info_list_all> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_info_list_all;
};
template <>
struct MessageId<gs2c_team_info_list_all> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_info_list_all;
};
template <>
struct MessageId<c2gs_team_info_list_nearby> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_info_list_nearby;
};
template <>
struct MessageId<gs2c_team_info_list_nearby> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_info_list_nearby;
};
template <>
struct MessageId<c2gs_team_player_list_nearby> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_player_list_nearby;
};
template <>
struct MessageId<gs2c_team_player_list_nearby> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_player_list_nearby;
};
template <>
struct MessageId<c2gs_team_apply> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_apply;
};
template <>
struct MessageId<gs2c_team_apply> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_apply;
};
template <>
struct MessageId<c2gs_team_invite_agree> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_invite_agree;
};
template <>
struct MessageId<gs2c_team_invite_agree> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_invite_agree;
};
template <>
struct MessageId<c2gs_team_apply_agree> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_apply_agree;
};
template <>
struct MessageId<gs2c_team_apply_agree> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_apply_agree;
};
template <>
struct MessageId<gs2c_team_apply_add> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_apply_add;
};
template <>
struct MessageId<c2gs_team_leader_change> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_leader_change;
};
template <>
struct MessageId<c2gs_team_target_id_change> {
    static constexpr GameCode value = GameCode::cmd_c2gs_team_target_id_change;
};
template <>
struct MessageId<gs2c_team_target_id_change> {
    static constexpr GameCode value = GameCode::cmd_gs2c_team_target_id_change;
};
template <>
struct MessageId<gs2c_mail_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mail_info;
};
template <>
struct MessageId<gs2c_all_mails> {
    static constexpr GameCode value = GameCode::cmd_gs2c_all_mails;
};
template <>
struct MessageId<c2gs_mail_op> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mail_op;
};
template <>
struct MessageId<gs2c_mail_op> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mail_op;
};
template <>
struct MessageId<c2gs_get_mail_items> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_mail_items;
};
template <>
struct MessageId<gs2c_get_mail_items> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_mail_items;
};
template <>
struct MessageId<c2gs_login> {
    static constexpr GameCode value = GameCode::cmd_c2gs_login;
};
template <>
struct MessageId<gs2c_login_ret> {
    static constexpr GameCode value = GameCode::cmd_gs2c_login_ret;
};
template <>
struct MessageId<c2gs_create_player> {
    static constexpr GameCode value = GameCode::cmd_c2gs_create_player;
};
template <>
struct MessageId<gs2c_create_player_ret> {
    static constexpr GameCode value = GameCode::cmd_gs2c_create_player_ret;
};
template <>
struct MessageId<c2gs_enter_game> {
    static constexpr GameCode value = GameCode::cmd_c2gs_enter_game;
};
template <>
struct MessageId<gs2c_enter_game_ret> {
    static constexpr GameCode value = GameCode::cmd_gs2c_enter_game_ret;
};
template <>
struct MessageId<c2gs_enter_map> {
    static constexpr GameCode value = GameCode::cmd_c2gs_enter_map;
};
template <>
struct MessageId<c2gs_delete_player> {
    static constexpr GameCode value = GameCode::cmd_c2gs_delete_player;
};
template <>
struct MessageId<gs2c_delete_player_ret> {
    static constexpr GameCode value = GameCode::cmd_gs2c_delete_player_ret;
};
template <>
struct MessageId<c2gs_return_select_role> {
    static constexpr GameCode value = GameCode::cmd_c2gs_return_select_role;
};
template <>
struct MessageId<gs2c_return_select_role> {
    static constexpr GameCode value = GameCode::cmd_gs2c_return_select_role;
};
template <>
struct MessageId<gs2c_reconnect_key> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reconnect_key;
};
template <>
struct MessageId<c2gs_reconnect> {
    static constexpr GameCode value = GameCode::cmd_c2gs_reconnect;
};
template <>
struct MessageId<gs2c_reconnect> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reconnect;
};
template <>
struct MessageId<gs2c_pay_rebate> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pay_rebate;
};
template <>
struct MessageId<gs2c_pay_time> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pay_time;
};
template <>
struct MessageId<c2gs_auction_open> {
    static constexpr GameCode value = GameCode::cmd_c2gs_auction_open;
};
template <>
struct MessageId<gs2c_auction_open> {
    static constexpr GameCode value = GameCode::cmd_gs2c_auction_open;
};
template <>
struct MessageId<c2gs_auction_search> {
    static constexpr GameCode value = GameCode::cmd_c2gs_auction_search;
};
template <>
struct MessageId<gs2c_auction_search> {
    static constexpr GameCode value = GameCode::cmd_gs2c_auction_search;
};
template <>
struct MessageId<c2gs_auction_flip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_auction_flip;
};
template <>
struct MessageId<gs2c_auction_flip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_auction_flip;
};
template <>
struct MessageId<c2gs_auction_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_auction_up;
};
template <>
struct MessageId<gs2c_auction_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_auction_up;
};
template <>
struct MessageId<c2gs_auction_down> {
    static constexpr GameCode value = GameCode::cmd_c2gs_auction_down;
};
template <>
struct MessageId<gs2c_auction_down> {
    static constexpr GameCode value = GameCode::cmd_gs2c_auction_down;
};
template <>
struct MessageId<c2gs_auction_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_auction_buy;
};
template <>
struct MessageId<gs2c_auction_buy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_auction_buy;
};
template <>
struct MessageId<c2gs_auction_low_price> {
    static constexpr GameCode value = GameCode::cmd_c2gs_auction_low_price;
};
template <>
struct MessageId<gs2c_auction_low_price> {
    static constexpr GameCode value = GameCode::cmd_gs2c_auction_low_price;
};
template <>
struct MessageId<c2gs_yabiaoinfo> {
    static constexpr GameCode value = GameCode::cmd_c2gs_yabiaoinfo;
};
template <>
struct MessageId<gs2c_yabiaoinfo_ret> {
    static constexpr GameCode value = GameCode::cmd_gs2c_yabiaoinfo_ret;
};
template <>
struct MessageId<c2gs_req_yabiao> {
    static constexpr GameCode value = GameCode::cmd_c2gs_req_yabiao;
};
template <>
struct MessageId<gs2c_req_yabiao_ret> {
    static constexpr GameCode value = GameCode::cmd_gs2c_req_yabiao_ret;
};
template <>
struct MessageId<c2gs_req_yabiao_prize> {
    static constexpr GameCode value = GameCode::cmd_c2gs_req_yabiao_prize;
};
template <>
struct MessageId<gs2c_req_yabiao_prize_ret> {
    static constexpr GameCode value = GameCode::cmd_gs2c_req_yabiao_prize_ret;
};
template <>
struct MessageId<c2gs_cimelia_cur_status> {
    static constexpr GameCode value = GameCode::cmd_c2gs_cimelia_cur_status;
};
template <>
struct MessageId<gs2c_cimelia_cur_status> {
    static constexpr GameCode value = GameCode::cmd_gs2c_cimelia_cur_status;
};
template <>
struct MessageId<c2gs_cimelia_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_cimelia_level_up;
};
template <>
struct MessageId<gs2c_cimelia_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_cimelia_level_up;
};
template <>
struct MessageId<c2gs_get_online_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_online_award;
};
template <>
struct MessageId<gs2c_get_online_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_online_award;
};
template <>
struct MessageId<gs2c_reset_online_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reset_online_award;
};
template <>
struct MessageId<c2gs_get_sign_in_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_sign_in_award;
};
template <>
struct MessageId<gs2c_get_sign_in_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_sign_in_award;
};
template <>
struct MessageId<gs2c_reset_sign_in_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reset_sign_in_award;
};
template <>
struct MessageId<gs2c_continue_sign_in_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_continue_sign_in_award;
};
template <>
struct MessageId<c2gs_get_active_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_active_award;
};
template <>
struct MessageId<gs2c_get_active_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_active_award;
};
template <>
struct MessageId<gs2c_lucky_turntable_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable_info;
};
template <>
struct MessageId<c2gs_lucky_turntable> {
    static constexpr GameCode value = GameCode::cmd_c2gs_lucky_turntable;
};
template <>
struct MessageId<gs2c_lucky_turntable> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable;
};
template <>
struct MessageId<gs2c_all_daily_goal_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_all_daily_goal_info;
};
template <>
struct MessageId<gs2c_daily_goal_info_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_daily_goal_info_update;
};
template <>
struct MessageId<c2gs_get_liveness_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_liveness_award;
};
template <>
struct MessageId<gs2c_get_liveness_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_liveness_award;
};
template <>
struct MessageId<gs2c_activity_prize> {
    static constexpr GameCode value = GameCode::cmd_gs2c_activity_prize;
};
template <>
struct MessageId<gs2c_activity_map_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_activity_map_award;
};
template <>
struct MessageId<gs2c_activity_map_award_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_activity_map_award_update;
};
template <>
struct MessageId<gs2c_activity_data> {
    static constexpr GameCode value = GameCode::cmd_gs2c_activity_data;
};
template <>
struct MessageId<c2gs_discount_shop_op> {
    static constexpr GameCode value = GameCode::cmd_c2gs_discount_shop_op;
};
template <>
struct MessageId<gs2c_discount_shop_op> {
    static constexpr GameCode value = GameCode::cmd_gs2c_discount_shop_op;
};
template <>
struct MessageId<c2gs_discount_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_discount_shop_buy;
};
template <>
struct MessageId<gs2c_discount_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_discount_shop_buy;
};
template <>
struct MessageId<c2gs_score_open> {
    static constexpr GameCode value = GameCode::cmd_c2gs_score_open;
};
template <>
struct MessageId<gs2c_score_open> {
    static constexpr GameCode value = GameCode::cmd_gs2c_score_open;
};
template <>
struct MessageId<c2gs_score_rotate> {
    static constexpr GameCode value = GameCode::cmd_c2gs_score_rotate;
};
template <>
struct MessageId<gs2c_score_rotate> {
    static constexpr GameCode value = GameCode::cmd_gs2c_score_rotate;
};
template <>
struct MessageId<gs2c_score_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_score_update;
};
template <>
struct MessageId<c2gs_score_shop_open> {
    static constexpr GameCode value = GameCode::cmd_c2gs_score_shop_open;
};
template <>
struct MessageId<gs2c_score_shop_open> {
    static constexpr GameCode value = GameCode::cmd_gs2c_score_shop_open;
};
template <>
struct MessageId<c2gs_score_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_score_shop_buy;
};
template <>
struct MessageId<gs2c_score_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_score_shop_buy;
};
template <>
struct MessageId<gs2c_lucky_turntable_depot_init> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable_depot_init;
};
template <>
struct MessageId<c2gs_lucky_turntable_init> {
    static constexpr GameCode value = GameCode::cmd_c2gs_lucky_turntable_init;
};
template <>
struct MessageId<gs2c_lucky_turntable_init> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable_init;
};
template <>
struct MessageId<c2gs_lucky_turntable_start> {
    static constexpr GameCode value = GameCode::cmd_c2gs_lucky_turntable_start;
};
template <>
struct MessageId<gs2c_lucky_turntable_start> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable_start;
};
template <>
struct MessageId<c2gs_lucky_turntable_end> {
    static constexpr GameCode value = GameCode::cmd_c2gs_lucky_turntable_end;
};
template <>
struct MessageId<gs2c_lucky_turntable_end> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable_end;
};
template <>
struct MessageId<gs2c_lucky_turntable_record> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable_record;
};
template <>
struct MessageId<gs2c_lucky_turntable_rank> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_turntable_rank;
};
template <>
struct MessageId<c2gs_get_all_runes> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_all_runes;
};
template <>
struct MessageId<gs2c_get_all_runes> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_all_runes;
};
template <>
struct MessageId<c2gs_upgrade_rune> {
    static constexpr GameCode value = GameCode::cmd_c2gs_upgrade_rune;
};
template <>
struct MessageId<gs2c_upgrade_rune> {
    static constexpr GameCode value = GameCode::cmd_gs2c_upgrade_rune;
};
template <>
struct MessageId<c2gs_get_lottery_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_lottery_info;
};
template <>
struct MessageId<gs2c_get_lottery_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_lottery_info;
};
template <>
struct MessageId<c2gs_lucky_lottery> {
    static constexpr GameCode value = GameCode::cmd_c2gs_lucky_lottery;
};
template <>
struct MessageId<gs2c_lucky_lottery> {
    static constexpr GameCode value = GameCode::cmd_gs2c_lucky_lottery;
};
template <>
struct MessageId<c2gs_get_lottery_bag> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_lottery_bag;
};
template <>
struct MessageId<gs2c_get_lottery_bag> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_lottery_bag;
};
template <>
struct MessageId<c2gs_get_lottery_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_lottery_item;
};
template <>
struct MessageId<c2gs_get_lottery_items> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_lottery_items;
};
template <>
struct MessageId<c2gs_lottery_temp_bag_sort> {
    static constexpr GameCode value = GameCode::cmd_c2gs_lottery_temp_bag_sort;
};
template <>
struct MessageId<gs2c_get_first_pay_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_first_pay_award;
};
template <>
struct MessageId<c2gs_period_total_pay_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_period_total_pay_info;
};
template <>
struct MessageId<gs2c_period_total_pay_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_period_total_pay_info;
};
template <>
struct MessageId<c2gs_period_total_cost_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_period_total_cost_info;
};
template <>
struct MessageId<gs2c_period_total_cost_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_period_total_cost_info;
};
template <>
struct MessageId<c2gs_server_shop_data> {
    static constexpr GameCode value = GameCode::cmd_c2gs_server_shop_data;
};
template <>
struct MessageId<gs2c_server_shop_data> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_shop_data;
};
template <>
struct MessageId<c2gs_server_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_server_shop_buy;
};
template <>
struct MessageId<gs2c_server_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_shop_buy;
};
template <>
struct MessageId<c2gs_rank_open> {
    static constexpr GameCode value = GameCode::cmd_c2gs_rank_open;
};
template <>
struct MessageId<gs2c_rank_open> {
    static constexpr GameCode value = GameCode::cmd_gs2c_rank_open;
};
template <>
struct MessageId<c2gs_rank_look> {
    static constexpr GameCode value = GameCode::cmd_c2gs_rank_look;
};
template <>
struct MessageId<gs2c_rank_look> {
    static constexpr GameCode value = GameCode::cmd_gs2c_rank_look;
};
template <>
struct MessageId<c2gs_rank_flip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_rank_flip;
};
template <>
struct MessageId<gs2c_rank_flip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_rank_flip;
};
template <>
struct MessageId<c2gs_rank_reward_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_rank_reward_info;
};
template <>
struct MessageId<gs2c_rank_reward_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_rank_reward_info;
};
template <>
struct MessageId<c2gs_buy_fund> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_fund;
};
template <>
struct MessageId<c2gs_get_league_list> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_league_list;
};
template <>
struct MessageId<gs2c_get_league_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_league_list;
};
template <>
struct MessageId<c2gs_create_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_create_league;
};
template <>
struct MessageId<gs2c_create_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_create_league;
};
template <>
struct MessageId<c2gs_get_league_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_league_info;
};
template <>
struct MessageId<gs2c_get_league_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_league_info;
};
template <>
struct MessageId<c2gs_get_league_member> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_league_member;
};
template <>
struct MessageId<gs2c_get_league_member> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_league_member;
};
template <>
struct MessageId<c2gs_apply_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_apply_league;
};
template <>
struct MessageId<gs2c_apply_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_apply_league;
};
template <>
struct MessageId<c2gs_open_apply_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_open_apply_league;
};
template <>
struct MessageId<gs2c_open_apply_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_open_apply_league;
};
template <>
struct MessageId<c2gs_apply_op_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_apply_op_league;
};
template <>
struct MessageId<gs2c_apply_op_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_apply_op_league;
};
template <>
struct MessageId<c2gs_op_role_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_op_role_league;
};
template <>
struct MessageId<gs2c_op_role_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_op_role_league;
};
template <>
struct MessageId<c2gs_change_leader_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_change_leader_league;
};
template <>
struct MessageId<gs2c_change_leader_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_change_leader_league;
};
template <>
struct MessageId<c2gs_announcement_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_announcement_league;
};
template <>
struct MessageId<c2gs_devote_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_devote_league;
};
template <>
struct MessageId<gs2c_devote_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_devote_league;
};
template <>
struct MessageId<c2gs_manager_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_manager_league;
};
template <>
struct MessageId<c2gs_open_copy_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_open_copy_league;
};
template <>
struct MessageId<gs2c_open_copy_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_open_copy_league;
};
template <>
struct MessageId<c2gs_copy_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_copy_league;
};
template <>
struct MessageId<gs2c_copy_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_copy_league;
};
template <>
struct MessageId<c2gs_pre_enter_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_enter_league;
};
template <>
struct MessageId<gs2c_pre_enter_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_enter_league;
};
template <>
struct MessageId<c2gs_enter_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_enter_league;
};
template <>
struct MessageId<gs2c_enter_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_enter_league;
};
template <>
struct MessageId<c2gs_level_up_league> {
    static constexpr GameCode value = GameCode::cmd_c2gs_level_up_league;
};
template <>
struct MessageId<gs2c_level_up_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_level_up_league;
};
template <>
struct MessageId<gs2c_notice_apply_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_notice_apply_league;
};
template <>
struct MessageId<gs2c_agree_join_league> {
    static constexpr GameCode value = GameCode::cmd_gs2c_agree_join_league;
};
template <>
struct MessageId<gs2c_gold_complete_task> {
    static constexpr GameCode value = GameCode::cmd_gs2c_gold_complete_task;
};
template <>
struct MessageId<c2gs_change_exchange_equip_level> {
    static constexpr GameCode value = GameCode::cmd_c2gs_change_exchange_equip_level;
};
template <>
struct MessageId<gs2c_change_exchange_equip_level> {
    static constexpr GameCode value = GameCode::cmd_gs2c_change_exchange_equip_level;
};
template <>
struct MessageId<gs2c_update_exchange_equip_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_exchange_equip_info;
};
template <>
struct MessageId<c2gs_shabake_war_host> {
    static constexpr GameCode value = GameCode::cmd_c2gs_shabake_war_host;
};
template <>
struct MessageId<gs2c_shabake_war_host> {
    static constexpr GameCode value = GameCode::cmd_gs2c_shabake_war_host;
};
template <>
struct MessageId<c2gs_apply_shabake_war> {
    static constexpr GameCode value = GameCode::cmd_c2gs_apply_shabake_war;
};
template <>
struct MessageId<gs2c_apply_shabake_war> {
    static constexpr GameCode value = GameCode::cmd_gs2c_apply_shabake_war;
};
template <>
struct MessageId<c2gs_shabake_war_apply_list> {
    static constexpr GameCode value = GameCode::cmd_c2gs_shabake_war_apply_list;
};
template <>
struct MessageId<gs2c_shabake_war_apply_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_shabake_war_apply_list;
};
template <>
struct MessageId<c2gs_get_shabake_war_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_shabake_war_award;
};
template <>
struct MessageId<gs2c_get_shabake_war_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_shabake_war_award;
};
template <>
struct MessageId<gs2c_shabake_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_shabake_info;
};
template <>
struct MessageId<gs2c_update_shabake_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_shabake_info;
};
template <>
struct MessageId<gs2c_update_shabake_score> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_shabake_score;
};
template <>
struct MessageId<gs2c_shabake_state_change> {
    static constexpr GameCode value = GameCode::cmd_gs2c_shabake_state_change;
};
template <>
struct MessageId<c2gs_get_league_items> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_league_items;
};
template <>
struct MessageId<gs2c_get_league_items> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_league_items;
};
template <>
struct MessageId<c2gs_store_league_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_store_league_item;
};
template <>
struct MessageId<gs2c_store_league_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_store_league_item;
};
template <>
struct MessageId<gs2c_league_item_add> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_item_add;
};
template <>
struct MessageId<c2gs_out_league_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_out_league_item;
};
template <>
struct MessageId<gs2c_out_league_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_out_league_item;
};
template <>
struct MessageId<gs2c_league_item_delete> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_item_delete;
};
template <>
struct MessageId<c2gs_remove_league_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_remove_league_item;
};
template <>
struct MessageId<gs2c_remove_league_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_remove_league_item;
};
template <>
struct MessageId<c2gs_league_invite> {
    static constexpr GameCode value = GameCode::cmd_c2gs_league_invite;
};
template <>
struct MessageId<gs2c_league_invite> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_invite;
};
template <>
struct MessageId<gs2c_notice_league_invite> {
    static constexpr GameCode value = GameCode::cmd_gs2c_notice_league_invite;
};
template <>
struct MessageId<c2gs_op_league_invite> {
    static constexpr GameCode value = GameCode::cmd_c2gs_op_league_invite;
};
template <>
struct MessageId<gs2c_op_league_invite> {
    static constexpr GameCode value = GameCode::cmd_gs2c_op_league_invite;
};
template <>
struct MessageId<c2gs_league_guild_purgatory_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_league_guild_purgatory_info;
};
template <>
struct MessageId<gs2c_league_guild_purgatory_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_guild_purgatory_info;
};
template <>
struct MessageId<c2gs_league_guild_purgatory_promote> {
    static constexpr GameCode value = GameCode::cmd_c2gs_league_guild_purgatory_promote;
};
template <>
struct MessageId<gs2c_league_guild_purgatory_promote> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_guild_purgatory_promote;
};
template <>
struct MessageId<gs2c_league_guild_purgatory_copy_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_guild_purgatory_copy_award;
};
template <>
struct MessageId<gs2c_league_guild_purgatory_copy_wave> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_guild_purgatory_copy_wave;
};
template <>
struct MessageId<gs2c_league_guild_purgatory_fail> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_guild_purgatory_fail;
};
template <>
struct MessageId<c2gs_league_redpacket_records> {
    static constexpr GameCode value = GameCode::cmd_c2gs_league_redpacket_records;
};
template <>
struct MessageId<gs2c_league_redpacket_records> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_redpacket_records;
};
template <>
struct MessageId<c2gs_league_get_redpacket> {
    static constexpr GameCode value = GameCode::cmd_c2gs_league_get_redpacket;
};
template <>
struct MessageId<gs2c_league_get_redpacket> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_get_redpacket;
};
template <>
struct MessageId<gs2c_push_league_redpacket> {
    static constexpr GameCode value = GameCode::cmd_gs2c_push_league_redpacket;
};
template <>
struct MessageId<c2gs_open_arena> {
    static constexpr GameCode value = GameCode::cmd_c2gs_open_arena;
};
template <>
struct MessageId<gs2c_open_arena> {
    static constexpr GameCode value = GameCode::cmd_gs2c_open_arena;
};
template <>
struct MessageId<c2gs_begin_start_arena> {
    static constexpr GameCode value = GameCode::cmd_c2gs_begin_start_arena;
};
template <>
struct MessageId<gs2c_begin_start_arena> {
    static constexpr GameCode value = GameCode::cmd_gs2c_begin_start_arena;
};
template <>
struct MessageId<c2gs_start_arena> {
    static constexpr GameCode value = GameCode::cmd_c2gs_start_arena;
};
template <>
struct MessageId<gs2c_start_arena> {
    static constexpr GameCode value = GameCode::cmd_gs2c_start_arena;
};
template <>
struct MessageId<gs2c_end_arena> {
    static constexpr GameCode value = GameCode::cmd_gs2c_end_arena;
};
template <>
struct MessageId<c2gs_buy_challenge_arena> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_challenge_arena;
};
template <>
struct MessageId<gs2c_buy_challenge_arena> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buy_challenge_arena;
};
template <>
struct MessageId<c2gs_change_arena> {
    static constexpr GameCode value = GameCode::cmd_c2gs_change_arena;
};
template <>
struct MessageId<gs2c_change_arena> {
    static constexpr GameCode value = GameCode::cmd_gs2c_change_arena;
};
template <>
struct MessageId<c2gs_mirror_move> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mirror_move;
};
template <>
struct MessageId<c2gs_mirror_stop_move> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mirror_stop_move;
};
template <>
struct MessageId<c2gs_mirror_use_skill> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mirror_use_skill;
};
template <>
struct MessageId<c2gs_pre_enter_map_activity> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_enter_map_activity;
};
template <>
struct MessageId<gs2c_pre_enter_map_activity> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_enter_map_activity;
};
template <>
struct MessageId<c2gs_enter_map_activity> {
    static constexpr GameCode value = GameCode::cmd_c2gs_enter_map_activity;
};
template <>
struct MessageId<gs2c_enter_map_activity> {
    static constexpr GameCode value = GameCode::cmd_gs2c_enter_map_activity;
};
template <>
struct MessageId<c2gs_buy_map_exp> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_map_exp;
};
template <>
struct MessageId<gs2c_buy_map_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buy_map_exp;
};
template <>
struct MessageId<gs2c_contest_field_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_contest_field_info;
};
template <>
struct MessageId<gs2c_contest_killed_name> {
    static constexpr GameCode value = GameCode::cmd_gs2c_contest_killed_name;
};
template <>
struct MessageId<gs2c_exp_coin_map> {
    static constexpr GameCode value = GameCode::cmd_gs2c_exp_coin_map;
};
template <>
struct MessageId<gs2c_update_exp_coin_map> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_exp_coin_map;
};
template <>
struct MessageId<c2gs_brave_damage_infos> {
    static constexpr GameCode value = GameCode::cmd_c2gs_brave_damage_infos;
};
template <>
struct MessageId<gs2c_brave_damage_infos> {
    static constexpr GameCode value = GameCode::cmd_gs2c_brave_damage_infos;
};
template <>
struct MessageId<gs2c_brave_update_damage> {
    static constexpr GameCode value = GameCode::cmd_gs2c_brave_update_damage;
};
template <>
struct MessageId<gs2c_offline_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_offline_exp;
};
template <>
struct MessageId<c2gs_get_offline_exp> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_offline_exp;
};
template <>
struct MessageId<gs2c_get_offline_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_offline_exp;
};
template <>
struct MessageId<c2gs_open_title> {
    static constexpr GameCode value = GameCode::cmd_c2gs_open_title;
};
template <>
struct MessageId<gs2c_open_title> {
    static constexpr GameCode value = GameCode::cmd_gs2c_open_title;
};
template <>
struct MessageId<c2gs_change_title> {
    static constexpr GameCode value = GameCode::cmd_c2gs_change_title;
};
template <>
struct MessageId<gs2c_get_title> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_title;
};
template <>
struct MessageId<c2gs_cdk_code> {
    static constexpr GameCode value = GameCode::cmd_c2gs_cdk_code;
};
template <>
struct MessageId<gs2c_announcement> {
    static constexpr GameCode value = GameCode::cmd_gs2c_announcement;
};
template <>
struct MessageId<c2gs_distinguished_guest> {
    static constexpr GameCode value = GameCode::cmd_c2gs_distinguished_guest;
};
template <>
struct MessageId<gs2c_nearby_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_nearby_update;
};
template <>
struct MessageId<c2gs_openserver_activity> {
    static constexpr GameCode value = GameCode::cmd_c2gs_openserver_activity;
};
template <>
struct MessageId<gs2c_openserver_activity> {
    static constexpr GameCode value = GameCode::cmd_gs2c_openserver_activity;
};
template <>
struct MessageId<c2gs_complete_server_competition> {
    static constexpr GameCode value = GameCode::cmd_c2gs_complete_server_competition;
};
template <>
struct MessageId<gs2c_complete_server_competition> {
    static constexpr GameCode value = GameCode::cmd_gs2c_complete_server_competition;
};
template <>
struct MessageId<c2gs_require_bundle_data> {
    static constexpr GameCode value = GameCode::cmd_c2gs_require_bundle_data;
};
template <>
struct MessageId<gs2c_require_bundle_data> {
    static constexpr GameCode value = GameCode::cmd_gs2c_require_bundle_data;
};
template <>
struct MessageId<c2gs_purchase_bundle> {
    static constexpr GameCode value = GameCode::cmd_c2gs_purchase_bundle;
};
template <>
struct MessageId<gs2c_purchase_bundle> {
    static constexpr GameCode value = GameCode::cmd_gs2c_purchase_bundle;
};
template <>
struct MessageId<c2gs_people_boss> {
    static constexpr GameCode value = GameCode::cmd_c2gs_people_boss;
};
template <>
struct MessageId<gs2c_people_boss> {
    static constexpr GameCode value = GameCode::cmd_gs2c_people_boss;
};
template <>
struct MessageId<c2gs_award_people_boss> {
    static constexpr GameCode value = GameCode::cmd_c2gs_award_people_boss;
};
template <>
struct MessageId<gs2c_award_people_boss> {
    static constexpr GameCode value = GameCode::cmd_gs2c_award_people_boss;
};
template <>
struct MessageId<c2gs_recharge> {
    static constexpr GameCode value = GameCode::cmd_c2gs_recharge;
};
template <>
struct MessageId<gs2c_recharge> {
    static constexpr GameCode value = GameCode::cmd_gs2c_recharge;
};
template <>
struct MessageId<c2gs_pray_data> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pray_data;
};
template <>
struct MessageId<gs2c_pray_data> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pray_data;
};
template <>
struct MessageId<c2gs_pray_rewards> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pray_rewards;
};
template <>
struct MessageId<gs2c_pray_rewards> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pray_rewards;
};
template <>
struct MessageId<c2gs_get_achievement_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_achievement_info;
};
template <>
struct MessageId<gs2c_get_achievement_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_achievement_info;
};
template <>
struct MessageId<c2gs_request_achievement> {
    static constexpr GameCode value = GameCode::cmd_c2gs_request_achievement;
};
template <>
struct MessageId<gs2c_request_achievement> {
    static constexpr GameCode value = GameCode::cmd_gs2c_request_achievement;
};
template <>
struct MessageId<gs2c_achievement_change> {
    static constexpr GameCode value = GameCode::cmd_gs2c_achievement_change;
};
template <>
struct MessageId<c2gs_special_ring_infos> {
    static constexpr GameCode value = GameCode::cmd_c2gs_special_ring_infos;
};
template <>
struct MessageId<gs2c_special_ring_infos> {
    static constexpr GameCode value = GameCode::cmd_gs2c_special_ring_infos;
};
template <>
struct MessageId<c2gs_special_ring_activate> {
    static constexpr GameCode value = GameCode::cmd_c2gs_special_ring_activate;
};
template <>
struct MessageId<gs2c_special_ring_activate> {
    static constexpr GameCode value = GameCode::cmd_gs2c_special_ring_activate;
};
template <>
struct MessageId<c2gs_special_ring_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_special_ring_level_up;
};
template <>
struct MessageId<gs2c_special_ring_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_special_ring_level_up;
};
template <>
struct MessageId<c2gs_open_newsabac> {
    static constexpr GameCode value = GameCode::cmd_c2gs_open_newsabac;
};
template <>
struct MessageId<gs2c_newsabac_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_newsabac_info;
};
template <>
struct MessageId<c2gs_apply_newsabac_war> {
    static constexpr GameCode value = GameCode::cmd_c2gs_apply_newsabac_war;
};
template <>
struct MessageId<gs2c_apply_newsabac_war> {
    static constexpr GameCode value = GameCode::cmd_gs2c_apply_newsabac_war;
};
template <>
struct MessageId<gs2c_newsabac_historyinfo> {
    static constexpr GameCode value = GameCode::cmd_gs2c_newsabac_historyinfo;
};
template <>
struct MessageId<c2gs_newsabac_start_trans> {
    static constexpr GameCode value = GameCode::cmd_c2gs_newsabac_start_trans;
};
template <>
struct MessageId<gs2c_newsabac_start_trans> {
    static constexpr GameCode value = GameCode::cmd_gs2c_newsabac_start_trans;
};
template <>
struct MessageId<c2gs_newsabac_trans_interrput> {
    static constexpr GameCode value = GameCode::cmd_c2gs_newsabac_trans_interrput;
};
template <>
struct MessageId<c2gs_newsabac_trans_complete> {
    static constexpr GameCode value = GameCode::cmd_c2gs_newsabac_trans_complete;
};
template <>
struct MessageId<gs2c_newsabac_has_open> {
    static constexpr GameCode value = GameCode::cmd_gs2c_newsabac_has_open;
};
template <>
struct MessageId<c2gs_start_to_transmigrate> {
    static constexpr GameCode value = GameCode::cmd_c2gs_start_to_transmigrate;
};
template <>
struct MessageId<g2cs_start_to_transmigrate> {
    static constexpr GameCode value = GameCode::cmd_g2cs_start_to_transmigrate;
};
template <>
struct MessageId<gs2c_transmigrate_progress> {
    static constexpr GameCode value = GameCode::cmd_gs2c_transmigrate_progress;
};
template <>
struct MessageId<gs2c_transcopy_monster_count> {
    static constexpr GameCode value = GameCode::cmd_gs2c_transcopy_monster_count;
};
template <>
struct MessageId<gs2c_transmigrate_result> {
    static constexpr GameCode value = GameCode::cmd_gs2c_transmigrate_result;
};
template <>
struct MessageId<gs2c_notice_full_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_notice_full_exp;
};
template <>
struct MessageId<gs2c_guard_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_guard_exp;
};
template <>
struct MessageId<c2gs_receive_guard_exp> {
    static constexpr GameCode value = GameCode::cmd_c2gs_receive_guard_exp;
};
template <>
struct MessageId<gs2c_title_expired> {
    static constexpr GameCode value = GameCode::cmd_gs2c_title_expired;
};
template <>
struct MessageId<c2gs_hero_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_hero_info;
};
template <>
struct MessageId<gs2c_hero_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_hero_info;
};
template <>
struct MessageId<c2gs_hero_action> {
    static constexpr GameCode value = GameCode::cmd_c2gs_hero_action;
};
template <>
struct MessageId<gs2c_hero_action> {
    static constexpr GameCode value = GameCode::cmd_gs2c_hero_action;
};
template <>
struct MessageId<c2gs_sabac_worship_infos> {
    static constexpr GameCode value = GameCode::cmd_c2gs_sabac_worship_infos;
};
template <>
struct MessageId<gs2c_sabac_worship_infos> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sabac_worship_infos;
};
template <>
struct MessageId<c2gs_sabac_worshiped> {
    static constexpr GameCode value = GameCode::cmd_c2gs_sabac_worshiped;
};
template <>
struct MessageId<gs2c_sabac_worshiped> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sabac_worshiped;
};
template <>
struct MessageId<c2gs_equip_suit_infos> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_suit_infos;
};
template <>
struct MessageId<gs2c_equip_suit_infos> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_suit_infos;
};
template <>
struct MessageId<c2gs_equip_suit_activate> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_suit_activate;
};
template <>
struct MessageId<gs2c_equip_suit_activate> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_suit_activate;
};
template <>
struct MessageId<c2gs_zs_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_zs_info;
};
template <>
struct MessageId<gs2c_zs_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_zs_info;
};
template <>
struct MessageId<c2gs_zs_exchange> {
    static constexpr GameCode value = GameCode::cmd_c2gs_zs_exchange;
};
template <>
struct MessageId<gs2c_zs_exchange> {
    static constexpr GameCode value = GameCode::cmd_gs2c_zs_exchange;
};
template <>
struct MessageId<c2gs_zs_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_zs_level_up;
};
template <>
struct MessageId<gs2c_zs_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_zs_level_up;
};
template <>
struct MessageId<gs2c_add_item_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_add_item_exp;
};
template <>
struct MessageId<c2gs_onhook_exp> {
    static constexpr GameCode value = GameCode::cmd_c2gs_onhook_exp;
};
template <>
struct MessageId<gs2c_onhook_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_onhook_exp;
};
template <>
struct MessageId<c2gs_onhook_req> {
    static constexpr GameCode value = GameCode::cmd_c2gs_onhook_req;
};
template <>
struct MessageId<gs2c_onhook_req> {
    static constexpr GameCode value = GameCode::cmd_gs2c_onhook_req;
};
template <>
struct MessageId<c2gs_get_onhook_exp> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_onhook_exp;
};
template <>
struct MessageId<gs2c_get_onhook_exp> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_onhook_exp;
};
template <>
struct MessageId<gs2c_receive_compose_data> {
    static constexpr GameCode value = GameCode::cmd_gs2c_receive_compose_data;
};
template <>
struct MessageId<c2gs_get_compose_item> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_compose_item;
};
template <>
struct MessageId<gs2c_get_compose_item> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_compose_item;
};
template <>
struct MessageId<c2gs_receive_compose_data> {
    static constexpr GameCode value = GameCode::cmd_c2gs_receive_compose_data;
};
template <>
struct MessageId<gs2c_icon_state> {
    static constexpr GameCode value = GameCode::cmd_gs2c_icon_state;
};
template <>
struct MessageId<gs2c_get_foreshow_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_foreshow_info;
};
template <>
struct MessageId<c2gs_get_foreshow_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_foreshow_award;
};
template <>
struct MessageId<gs2c_get_foreshow_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_foreshow_award;
};
template <>
struct MessageId<c2gs_get_achieve_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_achieve_info;
};
template <>
struct MessageId<gs2c_get_achieve_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_achieve_info;
};
template <>
struct MessageId<gs2c_get_achieve_info_change> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_achieve_info_change;
};
template <>
struct MessageId<c2gs_get_achieve_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_achieve_award;
};
template <>
struct MessageId<gs2c_get_achieve_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_achieve_award;
};
template <>
struct MessageId<c2gs_get_medal> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_medal;
};
template <>
struct MessageId<gs2c_get_medal_result> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_medal_result;
};
template <>
struct MessageId<gs2c_get_download> {
    static constexpr GameCode value = GameCode::cmd_gs2c_get_download;
};
template <>
struct MessageId<c2gs_get_download_result> {
    static constexpr GameCode value = GameCode::cmd_c2gs_get_download_result;
};
template <>
struct MessageId<c2gs_merge_activity_config> {
    static constexpr GameCode value = GameCode::cmd_c2gs_merge_activity_config;
};
template <>
struct MessageId<gs2c_merge_activity_config> {
    static constexpr GameCode value = GameCode::cmd_gs2c_merge_activity_config;
};
template <>
struct MessageId<c2gs_merge_compare_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_merge_compare_info;
};
template <>
struct MessageId<gs2c_merge_compare_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_merge_compare_info;
};
template <>
struct MessageId<c2gs_merge_compare_rank> {
    static constexpr GameCode value = GameCode::cmd_c2gs_merge_compare_rank;
};
template <>
struct MessageId<gs2c_merge_compare_rank> {
    static constexpr GameCode value = GameCode::cmd_gs2c_merge_compare_rank;
};
template <>
struct MessageId<c2gs_merge_shop_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_merge_shop_info;
};
template <>
struct MessageId<gs2c_merge_shop_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_merge_shop_info;
};
template <>
struct MessageId<c2gs_merge_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_merge_shop_buy;
};
template <>
struct MessageId<gs2c_merge_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_merge_shop_buy;
};
template <>
struct MessageId<c2gs_merge_pay_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_merge_pay_info;
};
template <>
struct MessageId<gs2c_merge_pay_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_merge_pay_info;
};
template <>
struct MessageId<c2gs_merge_pay_get> {
    static constexpr GameCode value = GameCode::cmd_c2gs_merge_pay_get;
};
template <>
struct MessageId<gs2c_merge_pay_get> {
    static constexpr GameCode value = GameCode::cmd_gs2c_merge_pay_get;
};
template <>
struct MessageId<gs2c_update_monster_owner> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_monster_owner;
};
template <>
struct MessageId<c2gs_artifact_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_artifact_info;
};
template <>
struct MessageId<gs2c_artifact_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_artifact_info;
};
template <>
struct MessageId<c2gs_artifact_smelt> {
    static constexpr GameCode value = GameCode::cmd_c2gs_artifact_smelt;
};
template <>
struct MessageId<gs2c_artifact_smelt> {
    static constexpr GameCode value = GameCode::cmd_gs2c_artifact_smelt;
};
template <>
struct MessageId<c2gs_artifact_mixdevice> {
    static constexpr GameCode value = GameCode::cmd_c2gs_artifact_mixdevice;
};
template <>
struct MessageId<gs2c_artifact_mixdevice> {
    static constexpr GameCode value = GameCode::cmd_gs2c_artifact_mixdevice;
};
template <>
struct MessageId<c2gs_artifact_compose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_artifact_compose;
};
template <>
struct MessageId<gs2c_artifact_compose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_artifact_compose;
};
template <>
struct MessageId<c2gs_artifact_equip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_artifact_equip;
};
template <>
struct MessageId<gs2c_artifact_equip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_artifact_equip;
};
template <>
struct MessageId<c2gs_artifact_unequip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_artifact_unequip;
};
template <>
struct MessageId<gs2c_artifact_unequip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_artifact_unequip;
};
template <>
struct MessageId<gs2c_update_artifact_piece> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_artifact_piece;
};
template <>
struct MessageId<gs2c_update_artifact_bag> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_artifact_bag;
};
template <>
struct MessageId<c2gs_elite_task_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_elite_task_info;
};
template <>
struct MessageId<gs2c_elite_task_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_elite_task_info;
};
template <>
struct MessageId<gs2c_update_elite_task_progress> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_elite_task_progress;
};
template <>
struct MessageId<c2gs_elite_task_get_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_elite_task_get_reward;
};
template <>
struct MessageId<gs2c_elite_task_get_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_elite_task_get_reward;
};
template <>
struct MessageId<c2gs_card_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_card_info;
};
template <>
struct MessageId<gs2c_card_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_card_info;
};
template <>
struct MessageId<c2gs_buy_card> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_card;
};
template <>
struct MessageId<gs2c_buy_card> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buy_card;
};
template <>
struct MessageId<c2gs_card_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_card_reward;
};
template <>
struct MessageId<gs2c_card_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_card_reward;
};
template <>
struct MessageId<c2gs_continue_pay_config> {
    static constexpr GameCode value = GameCode::cmd_c2gs_continue_pay_config;
};
template <>
struct MessageId<gs2c_continue_pay_config> {
    static constexpr GameCode value = GameCode::cmd_gs2c_continue_pay_config;
};
template <>
struct MessageId<c2gs_continue_pay_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_continue_pay_info;
};
template <>
struct MessageId<gs2c_continue_pay_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_continue_pay_info;
};
template <>
struct MessageId<c2gs_continue_pay_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_continue_pay_reward;
};
template <>
struct MessageId<gs2c_continue_pay_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_continue_pay_reward;
};
template <>
struct MessageId<c2gs_continue_cost_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_continue_cost_info;
};
template <>
struct MessageId<gs2c_continue_cost_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_continue_cost_info;
};
template <>
struct MessageId<c2gs_continue_cost_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_continue_cost_reward;
};
template <>
struct MessageId<gs2c_continue_cost_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_continue_cost_reward;
};
template <>
struct MessageId<c2gs_war_soul_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_war_soul_info;
};
template <>
struct MessageId<gs2c_war_soul_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_war_soul_info;
};
template <>
struct MessageId<c2gs_war_soul_find> {
    static constexpr GameCode value = GameCode::cmd_c2gs_war_soul_find;
};
template <>
struct MessageId<gs2c_war_soul_find> {
    static constexpr GameCode value = GameCode::cmd_gs2c_war_soul_find;
};
template <>
struct MessageId<c2gs_war_soul_level> {
    static constexpr GameCode value = GameCode::cmd_c2gs_war_soul_level;
};
template <>
struct MessageId<gs2c_war_soul_level> {
    static constexpr GameCode value = GameCode::cmd_gs2c_war_soul_level;
};
template <>
struct MessageId<c2gs_war_soul_compose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_war_soul_compose;
};
template <>
struct MessageId<gs2c_war_soul_compose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_war_soul_compose;
};
template <>
struct MessageId<c2gs_war_soul_equip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_war_soul_equip;
};
template <>
struct MessageId<gs2c_war_soul_equip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_war_soul_equip;
};
template <>
struct MessageId<c2gs_war_soul_unequip> {
    static constexpr GameCode value = GameCode::cmd_c2gs_war_soul_unequip;
};
template <>
struct MessageId<gs2c_war_soul_unequip> {
    static constexpr GameCode value = GameCode::cmd_gs2c_war_soul_unequip;
};
template <>
struct MessageId<gs2c_update_war_soul_bag> {
    static constexpr GameCode value = GameCode::cmd_gs2c_update_war_soul_bag;
};
template <>
struct MessageId<gs2c_server_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_boss_info;
};
template <>
struct MessageId<gs2c_server_boss_league_info_add> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_boss_league_info_add;
};
template <>
struct MessageId<gs2c_server_boss_player_info_add> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_boss_player_info_add;
};
template <>
struct MessageId<gs2c_server_boss_update_damage> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_boss_update_damage;
};
template <>
struct MessageId<c2gs_server_boss_speedup> {
    static constexpr GameCode value = GameCode::cmd_c2gs_server_boss_speedup;
};
template <>
struct MessageId<gs2c_server_boss_speedup> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_boss_speedup;
};
template <>
struct MessageId<c2gs_server_boss_slow> {
    static constexpr GameCode value = GameCode::cmd_c2gs_server_boss_slow;
};
template <>
struct MessageId<gs2c_server_boss_slow> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_boss_slow;
};
template <>
struct MessageId<gs2c_server_boss_update_rate> {
    static constexpr GameCode value = GameCode::cmd_gs2c_server_boss_update_rate;
};
template <>
struct MessageId<c2gs_hunt_boss_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_hunt_boss_info;
};
template <>
struct MessageId<gs2c_hunt_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_hunt_boss_info;
};
template <>
struct MessageId<gs2c_hunt_boss_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_hunt_boss_update;
};
template <>
struct MessageId<c2gs_hunt_boss_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_hunt_boss_reward;
};
template <>
struct MessageId<gs2c_hunt_boss_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_hunt_boss_reward;
};
template <>
struct MessageId<gs2c_league_pvp_rank> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_pvp_rank;
};
template <>
struct MessageId<gs2c_league_pvp_score_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_league_pvp_score_update;
};
template <>
struct MessageId<c2gs_talent_boss_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_talent_boss_info;
};
template <>
struct MessageId<gs2c_talent_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_talent_boss_info;
};
template <>
struct MessageId<c2gs_buy_energy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_buy_energy;
};
template <>
struct MessageId<gs2c_buy_energy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_buy_energy;
};
template <>
struct MessageId<c2gs_refresh_talent_boss> {
    static constexpr GameCode value = GameCode::cmd_c2gs_refresh_talent_boss;
};
template <>
struct MessageId<gs2c_refresh_talent_boss> {
    static constexpr GameCode value = GameCode::cmd_gs2c_refresh_talent_boss;
};
template <>
struct MessageId<c2gs_advance_boss_level> {
    static constexpr GameCode value = GameCode::cmd_c2gs_advance_boss_level;
};
template <>
struct MessageId<gs2c_advance_boss_level> {
    static constexpr GameCode value = GameCode::cmd_gs2c_advance_boss_level;
};
template <>
struct MessageId<c2gs_abyss_boss_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_abyss_boss_info;
};
template <>
struct MessageId<gs2c_abyss_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_abyss_boss_info;
};
template <>
struct MessageId<c2gs_abyss_boss_take_ticket> {
    static constexpr GameCode value = GameCode::cmd_c2gs_abyss_boss_take_ticket;
};
template <>
struct MessageId<gs2c_abyss_boss_take_ticket> {
    static constexpr GameCode value = GameCode::cmd_gs2c_abyss_boss_take_ticket;
};
template <>
struct MessageId<c2gs_single_pay_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_single_pay_info;
};
template <>
struct MessageId<gs2c_single_pay_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_single_pay_info;
};
template <>
struct MessageId<c2gs_search_dragon_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_search_dragon_info;
};
template <>
struct MessageId<gs2c_search_dragon_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_search_dragon_info;
};
template <>
struct MessageId<c2gs_operate_activity_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_operate_activity_info;
};
template <>
struct MessageId<gs2c_operate_activity_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_operate_activity_info;
};
template <>
struct MessageId<c2gs_operate_activity_data> {
    static constexpr GameCode value = GameCode::cmd_c2gs_operate_activity_data;
};
template <>
struct MessageId<gs2c_operate_activity_data> {
    static constexpr GameCode value = GameCode::cmd_gs2c_operate_activity_data;
};
template <>
struct MessageId<c2gs_operate_activity_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_operate_activity_reward;
};
template <>
struct MessageId<gs2c_operate_activity_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_operate_activity_reward;
};
template <>
struct MessageId<c2gs_recharge_turutable_record> {
    static constexpr GameCode value = GameCode::cmd_c2gs_recharge_turutable_record;
};
template <>
struct MessageId<gs2c_recharge_turutable_record> {
    static constexpr GameCode value = GameCode::cmd_gs2c_recharge_turutable_record;
};
template <>
struct MessageId<c2gs_magic_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_magic_info;
};
template <>
struct MessageId<gs2c_magic_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_magic_info;
};
template <>
struct MessageId<c2gs_magic_level> {
    static constexpr GameCode value = GameCode::cmd_c2gs_magic_level;
};
template <>
struct MessageId<gs2c_magic_level> {
    static constexpr GameCode value = GameCode::cmd_gs2c_magic_level;
};
template <>
struct MessageId<c2gs_magic_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_magic_reward;
};
template <>
struct MessageId<gs2c_magic_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_magic_reward;
};
template <>
struct MessageId<c2gs_dragon_ball_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_dragon_ball_info;
};
template <>
struct MessageId<gs2c_dragon_ball_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_dragon_ball_info;
};
template <>
struct MessageId<c2gs_dragon_ball_activate> {
    static constexpr GameCode value = GameCode::cmd_c2gs_dragon_ball_activate;
};
template <>
struct MessageId<gs2c_dragon_ball_activate> {
    static constexpr GameCode value = GameCode::cmd_gs2c_dragon_ball_activate;
};
template <>
struct MessageId<c2gs_dragon_ball_wish> {
    static constexpr GameCode value = GameCode::cmd_c2gs_dragon_ball_wish;
};
template <>
struct MessageId<gs2c_dragon_ball_wish> {
    static constexpr GameCode value = GameCode::cmd_gs2c_dragon_ball_wish;
};
template <>
struct MessageId<c2gs_mystery_shop_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mystery_shop_info;
};
template <>
struct MessageId<gs2c_mystery_shop_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mystery_shop_info;
};
template <>
struct MessageId<c2gs_mystery_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_c2gs_mystery_shop_buy;
};
template <>
struct MessageId<gs2c_mystery_shop_buy> {
    static constexpr GameCode value = GameCode::cmd_gs2c_mystery_shop_buy;
};
template <>
struct MessageId<c2gs_operate_activity_cost_rank_list> {
    static constexpr GameCode value = GameCode::cmd_c2gs_operate_activity_cost_rank_list;
};
template <>
struct MessageId<gs2c_operate_activity_cost_rank_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_operate_activity_cost_rank_list;
};
template <>
struct MessageId<c2gs_sky_boss_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_sky_boss_info;
};
template <>
struct MessageId<gs2c_sky_boss_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sky_boss_info;
};
template <>
struct MessageId<c2gs_wing_equip_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_wing_equip_info;
};
template <>
struct MessageId<gs2c_wing_equip_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_wing_equip_info;
};
template <>
struct MessageId<c2gs_wing_equip_on> {
    static constexpr GameCode value = GameCode::cmd_c2gs_wing_equip_on;
};
template <>
struct MessageId<gs2c_wing_equip_on> {
    static constexpr GameCode value = GameCode::cmd_gs2c_wing_equip_on;
};
template <>
struct MessageId<c2gs_wing_equip_down> {
    static constexpr GameCode value = GameCode::cmd_c2gs_wing_equip_down;
};
template <>
struct MessageId<gs2c_wing_equip_down> {
    static constexpr GameCode value = GameCode::cmd_gs2c_wing_equip_down;
};
template <>
struct MessageId<c2gs_wing_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_wing_equip_decompose;
};
template <>
struct MessageId<gs2c_wing_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_wing_equip_decompose;
};
template <>
struct MessageId<c2gs_egg_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_egg_info;
};
template <>
struct MessageId<gs2c_egg_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_egg_info;
};
template <>
struct MessageId<c2gs_egg> {
    static constexpr GameCode value = GameCode::cmd_c2gs_egg;
};
template <>
struct MessageId<gs2c_egg> {
    static constexpr GameCode value = GameCode::cmd_gs2c_egg;
};
template <>
struct MessageId<c2gs_egg_record_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_egg_record_info;
};
template <>
struct MessageId<gs2c_egg_record_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_egg_record_info;
};
template <>
struct MessageId<c2gs_egg_out> {
    static constexpr GameCode value = GameCode::cmd_c2gs_egg_out;
};
template <>
struct MessageId<gs2c_egg_out> {
    static constexpr GameCode value = GameCode::cmd_gs2c_egg_out;
};
template <>
struct MessageId<c2gs_rebate_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_rebate_reward;
};
template <>
struct MessageId<gs2c_rebate_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_rebate_reward;
};
template <>
struct MessageId<c2gs_special_dragon> {
    static constexpr GameCode value = GameCode::cmd_c2gs_special_dragon;
};
template <>
struct MessageId<gs2c_special_dragon> {
    static constexpr GameCode value = GameCode::cmd_gs2c_special_dragon;
};
template <>
struct MessageId<c2gs_special_dragon_out> {
    static constexpr GameCode value = GameCode::cmd_c2gs_special_dragon_out;
};
template <>
struct MessageId<gs2c_special_dragon_out> {
    static constexpr GameCode value = GameCode::cmd_gs2c_special_dragon_out;
};
template <>
struct MessageId<c2gs_draw_card_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_draw_card_info;
};
template <>
struct MessageId<gs2c_draw_card_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_draw_card_info;
};
template <>
struct MessageId<c2gs_draw_card_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_draw_card_award;
};
template <>
struct MessageId<gs2c_draw_card_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_draw_card_award;
};
template <>
struct MessageId<c2gs_draw_card_refresh> {
    static constexpr GameCode value = GameCode::cmd_c2gs_draw_card_refresh;
};
template <>
struct MessageId<gs2c_draw_card_refresh> {
    static constexpr GameCode value = GameCode::cmd_gs2c_draw_card_refresh;
};
template <>
struct MessageId<c2gs_talent_boss_mopup> {
    static constexpr GameCode value = GameCode::cmd_c2gs_talent_boss_mopup;
};
template <>
struct MessageId<gs2c_talent_boss_mopup> {
    static constexpr GameCode value = GameCode::cmd_gs2c_talent_boss_mopup;
};
template <>
struct MessageId<c2gs_refine_copy_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_refine_copy_info;
};
template <>
struct MessageId<gs2c_refine_copy_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_refine_copy_info;
};
template <>
struct MessageId<c2gs_refine_copy_award> {
    static constexpr GameCode value = GameCode::cmd_c2gs_refine_copy_award;
};
template <>
struct MessageId<gs2c_refine_copy_award> {
    static constexpr GameCode value = GameCode::cmd_gs2c_refine_copy_award;
};
template <>
struct MessageId<c2gs_refine_copy_mopup> {
    static constexpr GameCode value = GameCode::cmd_c2gs_refine_copy_mopup;
};
template <>
struct MessageId<gs2c_refine_copy_mopup> {
    static constexpr GameCode value = GameCode::cmd_gs2c_refine_copy_mopup;
};
template <>
struct MessageId<c2gs_ba_equip_on> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ba_equip_on;
};
template <>
struct MessageId<gs2c_ba_equip_on> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ba_equip_on;
};
template <>
struct MessageId<c2gs_ba_equip_down> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ba_equip_down;
};
template <>
struct MessageId<gs2c_ba_equip_down> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ba_equip_down;
};
template <>
struct MessageId<c2gs_ba_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ba_equip_decompose;
};
template <>
struct MessageId<gs2c_ba_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ba_equip_decompose;
};
template <>
struct MessageId<c2gs_ba_equip_compose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ba_equip_compose;
};
template <>
struct MessageId<gs2c_ba_equip_compose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ba_equip_compose;
};
template <>
struct MessageId<c2gs_ba_road_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ba_road_info;
};
template <>
struct MessageId<gs2c_ba_road_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ba_road_info;
};
template <>
struct MessageId<c2gs_fashion_list> {
    static constexpr GameCode value = GameCode::cmd_c2gs_fashion_list;
};
template <>
struct MessageId<gs2c_fashion_list> {
    static constexpr GameCode value = GameCode::cmd_gs2c_fashion_list;
};
template <>
struct MessageId<c2gs_equip_fashion> {
    static constexpr GameCode value = GameCode::cmd_c2gs_equip_fashion;
};
template <>
struct MessageId<gs2c_equip_fashion> {
    static constexpr GameCode value = GameCode::cmd_gs2c_equip_fashion;
};
template <>
struct MessageId<c2gs_sbk_equip_level> {
    static constexpr GameCode value = GameCode::cmd_c2gs_sbk_equip_level;
};
template <>
struct MessageId<gs2c_sbk_equip_level> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sbk_equip_level;
};
template <>
struct MessageId<c2gs_sbk_equip_on> {
    static constexpr GameCode value = GameCode::cmd_c2gs_sbk_equip_on;
};
template <>
struct MessageId<gs2c_sbk_equip_on> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sbk_equip_on;
};
template <>
struct MessageId<c2gs_sbk_equip_down> {
    static constexpr GameCode value = GameCode::cmd_c2gs_sbk_equip_down;
};
template <>
struct MessageId<gs2c_sbk_equip_down> {
    static constexpr GameCode value = GameCode::cmd_gs2c_sbk_equip_down;
};
template <>
struct MessageId<c2gs_pre_luck> {
    static constexpr GameCode value = GameCode::cmd_c2gs_pre_luck;
};
template <>
struct MessageId<gs2c_pre_luck> {
    static constexpr GameCode value = GameCode::cmd_gs2c_pre_luck;
};
template <>
struct MessageId<c2gs_luck> {
    static constexpr GameCode value = GameCode::cmd_c2gs_luck;
};
template <>
struct MessageId<gs2c_luck> {
    static constexpr GameCode value = GameCode::cmd_gs2c_luck;
};
template <>
struct MessageId<c2gs_reach_config> {
    static constexpr GameCode value = GameCode::cmd_c2gs_reach_config;
};
template <>
struct MessageId<gs2c_reach_config> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reach_config;
};
template <>
struct MessageId<c2gs_reach_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_reach_info;
};
template <>
struct MessageId<gs2c_reach_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reach_info;
};
template <>
struct MessageId<gs2c_reach_update> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reach_update;
};
template <>
struct MessageId<c2gs_reach_reward> {
    static constexpr GameCode value = GameCode::cmd_c2gs_reach_reward;
};
template <>
struct MessageId<gs2c_reach_reward> {
    static constexpr GameCode value = GameCode::cmd_gs2c_reach_reward;
};
template <>
struct MessageId<c2gs_samsara_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_info;
};
template <>
struct MessageId<gs2c_samsara_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_info;
};
template <>
struct MessageId<c2gs_samsara_convert> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_convert;
};
template <>
struct MessageId<gs2c_samsara_convert> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_convert;
};
template <>
struct MessageId<c2gs_samsara_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_level_up;
};
template <>
struct MessageId<gs2c_samsara_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_level_up;
};
template <>
struct MessageId<c2gs_samsara_equip_on> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_equip_on;
};
template <>
struct MessageId<gs2c_samsara_equip_on> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_equip_on;
};
template <>
struct MessageId<c2gs_samsara_equip_down> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_equip_down;
};
template <>
struct MessageId<gs2c_samsara_equip_down> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_equip_down;
};
template <>
struct MessageId<c2gs_samsara_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_equip_decompose;
};
template <>
struct MessageId<gs2c_samsara_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_equip_decompose;
};
template <>
struct MessageId<c2gs_samsara_equip_compose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_equip_compose;
};
template <>
struct MessageId<gs2c_samsara_equip_compose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_equip_compose;
};
template <>
struct MessageId<c2gs_samsara_equip_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_equip_level_up;
};
template <>
struct MessageId<gs2c_samsara_equip_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_equip_level_up;
};
template <>
struct MessageId<c2gs_samsara_copy_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_copy_info;
};
template <>
struct MessageId<gs2c_samsara_copy_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_copy_info;
};
template <>
struct MessageId<c2gs_samsara_activity_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_samsara_activity_info;
};
template <>
struct MessageId<gs2c_samsara_activity_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_activity_info;
};
template <>
struct MessageId<gs2c_samsara_update_activity> {
    static constexpr GameCode value = GameCode::cmd_gs2c_samsara_update_activity;
};
template <>
struct MessageId<c2gs_ghost_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_info;
};
template <>
struct MessageId<gs2c_ghost_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_info;
};
template <>
struct MessageId<c2gs_ghost_on> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_on;
};
template <>
struct MessageId<gs2c_ghost_on> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_on;
};
template <>
struct MessageId<c2gs_ghost_down> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_down;
};
template <>
struct MessageId<gs2c_ghost_down> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_down;
};
template <>
struct MessageId<c2gs_ghost_decompose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_decompose;
};
template <>
struct MessageId<gs2c_ghost_decompose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_decompose;
};
template <>
struct MessageId<gs2c_ghost_update_bag> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_update_bag;
};
template <>
struct MessageId<c2gs_ghost_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_level_up;
};
template <>
struct MessageId<gs2c_ghost_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_level_up;
};
template <>
struct MessageId<c2gs_ghost_copy_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_copy_info;
};
template <>
struct MessageId<gs2c_ghost_copy_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_copy_info;
};
template <>
struct MessageId<c2gs_ghost_copy_level_up> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_copy_level_up;
};
template <>
struct MessageId<gs2c_ghost_copy_level_up> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_copy_level_up;
};
template <>
struct MessageId<c2gs_ghost_gift_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_gift_info;
};
template <>
struct MessageId<gs2c_ghost_gift_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_gift_info;
};
template <>
struct MessageId<c2gs_ghost_gift_get> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_gift_get;
};
template <>
struct MessageId<gs2c_ghost_gift_get> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_gift_get;
};
template <>
struct MessageId<c2gs_ghost_pre_panel> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_pre_panel;
};
template <>
struct MessageId<gs2c_ghost_pre_panel> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_pre_panel;
};
template <>
struct MessageId<c2gs_ghost_panel> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_panel;
};
template <>
struct MessageId<gs2c_ghost_panel> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_panel;
};
template <>
struct MessageId<c2gs_ghost_shop> {
    static constexpr GameCode value = GameCode::cmd_c2gs_ghost_shop;
};
template <>
struct MessageId<gs2c_ghost_shop> {
    static constexpr GameCode value = GameCode::cmd_gs2c_ghost_shop;
};
template <>
struct MessageId<c2gs_luck_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_c2gs_luck_equip_decompose;
};
template <>
struct MessageId<gs2c_luck_equip_decompose> {
    static constexpr GameCode value = GameCode::cmd_gs2c_luck_equip_decompose;
};
template <>
struct MessageId<c2gs_bt_auction_config> {
    static constexpr GameCode value = GameCode::cmd_c2gs_bt_auction_config;
};
template <>
struct MessageId<gs2c_bt_auction_config> {
    static constexpr GameCode value = GameCode::cmd_gs2c_bt_auction_config;
};
template <>
struct MessageId<c2gs_bt_auction_info> {
    static constexpr GameCode value = GameCode::cmd_c2gs_bt_auction_info;
};
template <>
struct MessageId<gs2c_bt_auction_info> {
    static constexpr GameCode value = GameCode::cmd_gs2c_bt_auction_info;
};

// Every class that has an id, in id order (for checks that walk them all).
using IdentifiedMessages = MessageTypeList<
    c2ls_login_test, ls2c_login_ret, gs2c_ls2c_loginexdata_ret, c2ls_request_game_server_list, gameserverinfo,
    ls2c_gameserverlist_ret, c2ls_request_sel_gameserver, ls2c_sel_gameserver_ret, c2ls_back_prestatus,
    c2ls_request_gameserverist_ex, c2ls_loginex, c2ls_register_test, ls2c_register_ret, c2ls_cross_login_test,
    ls2c_cross_login_ret, c2ls_announcement, ls2c_announcement, ls2c_hide, ls2c_pay_type,
    gs2c_player_property, gs2c_player_fight_property, gs2c_player_single_property,
    gs2c_player_single_property_sync, gs2c_buffer_attach, gs2c_buffer_remove, gs2c_role_effect,
    c2gs_use_skill, gs2c_use_skill, gs2c_stop_skill, gs2c_skill_effect, c2gs_recover_life, gs2c_recover_life,
    c2gs_leave_game, gs2c_update_skill_proficiency, c2gs_level_up_skill, gs2c_level_up_skill,
    c2gs_add_skill_proficiency, gs2c_add_skill_proficiency, c2gs_set_skill, c2gs_open_skill, gs2c_open_skill,
    c2gs_change_pk_state, c2gs_choose_camp, c2gs_camp_leader, gs2c_camp_leader, c2gs_pre_transfer_shoes,
    gs2c_pre_transfer_shoes, c2gs_transfer_shoes, gs2c_pre_transfer_item, c2gs_rename, gs2c_rename,
    gs2c_change_map, c2gs_pre_changemap_at_transport, gs2c_pre_changemap_at_transport,
    c2gs_changemap_at_transport, c2gs_get_lines, gs2c_get_lines, c2gs_change_line, gs2c_all_copy_cd_info,
    c2gs_enter_copy_map, gs2c_need_buy_copy_map_cd, c2gs_buy_copy_map_cd, c2gs_leave_copy_map,
    gs2c_updat_player_copy_cd_info, c2gs_pre_enter_copy_map, gs2c_pre_enter_copy_map,
    c2gs_pre_transport_by_npc, gs2c_pre_transport_by_npc, c2gs_transport_by_npc, c2gs_pre_leave_copy_map,
    gs2c_pre_leave_copy_map, gs2c_copy_monster_count, gs2c_copy_complete, gs2c_copy_left_time,
    c2gs_tower_info, gs2c_tower_info, c2gs_tower_sweep, gs2c_tower_sweep, c2gs_tower_get_gift,
    gs2c_tower_get_gift, gs2c_tower_fail, gs2c_buy_copy_map_cd, gs2c_all_boss_info, gs2c_boss_info_update,
    c2gs_tower_reset, c2gs_buy_boss_home, gs2c_buy_boss_home, c2gs_boss_home_info, gs2c_boss_home_info,
    c2gs_boss_home_status, gs2c_boss_home_status, gs2c_boss_home_dead_notice, gs2c_arrow_msg,
    c2gs_respond_arrow, gs2c_respond_arrow, c2gs_pre_mine, gs2c_pre_mine, c2gs_mine, gs2c_mine,
    c2gs_mine_into_bag, gs2c_mine_into_bag, gs2c_mine_change, gs2c_mine_hp, c2gs_interrupt_mine,
    gs2c_mine_action, c2gs_get_privateboss_cd, gs2c_get_privateboss_cd, c2gs_get_single_boss_award,
    gs2c_get_single_boss_award, gs2c_all_old_boss_info, gs2c_old_boss_info_update,
    c2gs_get_essence_refresh_info, gs2c_get_essence_refresh_info, gs2c_update_essence_refresh_info,
    c2gs_onekey_finish_single_copy, gs2c_onekey_finish_single_copy, gs2c_boss_refresh_info,
    gs2c_update_boss_refresh_info, c2gs_player_move, gs2c_player_move, c2gs_player_stop_move,
    gs2c_player_stop_move, gs2c_player_sync_pos, gs2c_look_info_player, gs2c_look_info_monster,
    gs2c_look_info_npc, gs2c_look_info_item, gs2c_look_info_trap, gs2c_actor_disapearlist,
    gs2c_monster_stop_move, gs2c_monster_move_info, gs2c_look_info_pet, gs2c_remove_pet, gs2c_pet_stop_move,
    gs2c_pet_move_info, gs2c_teleport, gs2c_pet_info, gs2c_skill_push_role_list, c2gs_chat, gs2c_chat,
    c2gs_chat_private_by_id, gs2c_chat_private_to_recver, c2gs_chat_private_by_name,
    gs2c_chat_private_to_sender, gs2c_chat_system, gs2c_chat_rescue, c2gs_voice_chat_consume_horn,
    gs2c_voice_chat_consume_horn, c2gs_pick_up_item, gs2c_item_change, gs2c_bag_items, gs2c_bag_add_item,
    gs2c_bag_delete_items, c2gs_use_item, c2gs_bag_sell_items, gs2c_bag_sell_items, c2gs_bag_sort,
    c2gs_exchange_bag_item, gs2c_exchange_bag_item, gs2c_money_changed, c2gs_quick_item_change,
    gs2c_pick_up_item, c2gs_open_bag, gs2c_open_bag, c2gs_bag_to_warehouse, c2gs_warehouse_to_bag,
    gs2c_item_lucky, c2gs_luturntablehouse_to_bag, c2gs_item_lucky, c2gs_onekey_equip_to_warehouse,
    c2gs_onekey_warehouse_to_bag, c2gs_equip_item, c2gs_unequip_item, gs2c_sync_equip_event,
    c2gs_get_item_info, gs2c_item_info, c2gs_equip_decompose, gs2c_equip_decompose, c2gs_equip_streng,
    gs2c_equip_streng, c2gs_medal_level_up, gs2c_medal_level_up, c2gs_equip_xilian, gs2c_equip_xilian,
    c2gs_equip_replace_prop, gs2c_equip_replace_prop, c2gs_stone_compose, gs2c_stone_compose,
    c2gs_stone_inlay, gs2c_stone_inlay, c2gs_stone_hole, gs2c_stone_hole, c2gs_wing_train, gs2c_wing_train,
    c2gs_equip_recast, gs2c_equip_recast, c2gs_equip_star, gs2c_equip_star, c2gs_get_single_shop_item,
    gs2c_get_single_shop_item, c2gs_turn_into_gold_infos, gs2c_turn_into_gold_infos, c2gs_turn_into_gold,
    gs2c_turn_into_gold, c2gs_wing_view_info, gs2c_wing_view_info, c2gs_add_wing_view, gs2c_add_wing_view,
    c2gs_remove_wing_view, gs2c_remove_wing_view, gs2c_sync_wing_view_id, c2gs_equip_smriti,
    gs2c_equip_smriti, c2gs_equip_intensify, gs2c_equip_intensify, c2gs_equip_revert, gs2c_equip_revert,
    c2gs_equip_stars_up, gs2c_equip_stars_up, c2gs_talent_level_up, gs2c_talent_level_up, c2gs_equip_godcast,
    gs2c_equip_godcast, c2gs_equip_godcast_revert, gs2c_equip_godcast_revert, c2gs_four_power_level,
    gs2c_four_power_level, c2gs_four_power_decompose, gs2c_four_power_decompose, c2gs_four_power_info,
    gs2c_four_power_info, c2gs_four_power_equip, gs2c_four_power_equip, c2gs_four_power_unequip,
    gs2c_four_power_unequip, c2gs_equip_refine, gs2c_equip_refine, gs2c_init_task_list, c2gs_accept_task,
    gs2c_accept_task, gs2c_player_task_progress_changed, c2gs_complete_task, gs2c_complete_task,
    c2gs_give_up_task, gs2c_give_up_task, gs2c_reset_task_list, c2gs_do_gather_task, gs2c_guild_task,
    c2gs_daily_task_info, gs2c_daily_task_info, c2gs_refresh_daily_task_star, gs2c_refresh_daily_task_star,
    c2gs_buy_daily_task_count, gs2c_buy_daily_task_count, c2gs_get_daily_task, gs2c_get_daily_task,
    gs2c_all_resident_task_info, gs2c_update_resident_task_info, c2gs_wuhun_task_info, gs2c_wuhun_task_info,
    c2gs_complete_wuhun_task, gs2c_complete_wuhun_task, c2gs_active_wuhun, gs2c_active_wuhun,
    gs2c_variant_data_set, gs2c_active_info, c2gs_new_handler_guide, gs2c_new_handler_guide, c2gs_heart_beat,
    gs2c_kick_out, gs2c_servertime, c2gs_npc_buy, c2gs_get_shop_items, gs2c_get_shop_items, c2gs_get_pay_list,
    gs2c_get_pay_list, c2gs_shop_buy, c2gs_pay_buy, c2gs_get_vip_award, gs2c_get_vip_award,
    c2gs_get_first_pay_award, gs2c_time_card_info, c2gs_get_time_card_daily_gold,
    gs2c_get_time_card_daily_gold, gs2c_activity_item_exchange_info, gs2c_call_boss_info,
    gs2c_get_boss_config_list, c2gs_daily_recharge_info, gs2c_daily_recharge_info, c2gs_daily_recharge_reward,
    gs2c_daily_recharge_reward, c2gs_daily_recharge_data, gs2c_daily_recharge_data, c2gs_add_friend,
    gs2c_add_friend, c2gs_add_friend_by_name, gs2c_add_friend_by_name, gs2c_add_friend_to_be_adder,
    c2gs_respond_add_friend, gs2c_respond_add_friend, c2gs_del_friend, gs2c_del_friend, c2gs_friend_list,
    gs2c_friend_list, gs2c_friend_add, gs2c_friend_update, gs2c_army_add, c2gs_del_army, gs2c_del_army,
    gs2c_army_update, c2gs_revenge_army, gs2c_revenge_army, c2gs_invite_team, gs2c_invite_team,
    gs2c_team_invite, c2gs_join_team, c2gs_accept_or_refuse_team_invite, c2gs_aprove_or_refuse_join_team,
    gs2c_team_info, gs2c_add_team_member, gs2c_remove_team_member, c2gs_exit_team, gs2c_exit_team,
    gs2c_remove_team, c2gs_change_team_set, gs2c_change_team_set, c2gs_team_kick_out_member,
    gs2c_team_kick_out_member, gs2c_team_member_property_sync, c2gs_team_create, c2gs_team_info,
    c2gs_team_info_list_all, gs2c_team_info_list_all, c2gs_team_info_list_nearby, gs2c_team_info_list_nearby,
    c2gs_team_player_list_nearby, gs2c_team_player_list_nearby, c2gs_team_apply, gs2c_team_apply,
    c2gs_team_invite_agree, gs2c_team_invite_agree, c2gs_team_apply_agree, gs2c_team_apply_agree,
    gs2c_team_apply_add, c2gs_team_leader_change, c2gs_team_target_id_change, gs2c_team_target_id_change,
    gs2c_mail_info, gs2c_all_mails, c2gs_mail_op, gs2c_mail_op, c2gs_get_mail_items, gs2c_get_mail_items,
    c2gs_login, gs2c_login_ret, c2gs_create_player, gs2c_create_player_ret, c2gs_enter_game,
    gs2c_enter_game_ret, c2gs_enter_map, c2gs_delete_player, gs2c_delete_player_ret, c2gs_return_select_role,
    gs2c_return_select_role, gs2c_reconnect_key, c2gs_reconnect, gs2c_reconnect, gs2c_pay_rebate,
    gs2c_pay_time, c2gs_auction_open, gs2c_auction_open, c2gs_auction_search, gs2c_auction_search,
    c2gs_auction_flip, gs2c_auction_flip, c2gs_auction_up, gs2c_auction_up, c2gs_auction_down,
    gs2c_auction_down, c2gs_auction_buy, gs2c_auction_buy, c2gs_auction_low_price, gs2c_auction_low_price,
    c2gs_yabiaoinfo, gs2c_yabiaoinfo_ret, c2gs_req_yabiao, gs2c_req_yabiao_ret, c2gs_req_yabiao_prize,
    gs2c_req_yabiao_prize_ret, c2gs_cimelia_cur_status, gs2c_cimelia_cur_status, c2gs_cimelia_level_up,
    gs2c_cimelia_level_up, c2gs_get_online_award, gs2c_get_online_award, gs2c_reset_online_award,
    c2gs_get_sign_in_award, gs2c_get_sign_in_award, gs2c_reset_sign_in_award, gs2c_continue_sign_in_award,
    c2gs_get_active_award, gs2c_get_active_award, gs2c_lucky_turntable_info, c2gs_lucky_turntable,
    gs2c_lucky_turntable, gs2c_all_daily_goal_info, gs2c_daily_goal_info_update, c2gs_get_liveness_award,
    gs2c_get_liveness_award, gs2c_activity_prize, gs2c_activity_map_award, gs2c_activity_map_award_update,
    gs2c_activity_data, c2gs_discount_shop_op, gs2c_discount_shop_op, c2gs_discount_shop_buy,
    gs2c_discount_shop_buy, c2gs_score_open, gs2c_score_open, c2gs_score_rotate, gs2c_score_rotate,
    gs2c_score_update, c2gs_score_shop_open, gs2c_score_shop_open, c2gs_score_shop_buy, gs2c_score_shop_buy,
    gs2c_lucky_turntable_depot_init, c2gs_lucky_turntable_init, gs2c_lucky_turntable_init,
    c2gs_lucky_turntable_start, gs2c_lucky_turntable_start, c2gs_lucky_turntable_end,
    gs2c_lucky_turntable_end, gs2c_lucky_turntable_record, gs2c_lucky_turntable_rank, c2gs_get_all_runes,
    gs2c_get_all_runes, c2gs_upgrade_rune, gs2c_upgrade_rune, c2gs_get_lottery_info, gs2c_get_lottery_info,
    c2gs_lucky_lottery, gs2c_lucky_lottery, c2gs_get_lottery_bag, gs2c_get_lottery_bag, c2gs_get_lottery_item,
    c2gs_get_lottery_items, c2gs_lottery_temp_bag_sort, gs2c_get_first_pay_award, c2gs_period_total_pay_info,
    gs2c_period_total_pay_info, c2gs_period_total_cost_info, gs2c_period_total_cost_info,
    c2gs_server_shop_data, gs2c_server_shop_data, c2gs_server_shop_buy, gs2c_server_shop_buy, c2gs_rank_open,
    gs2c_rank_open, c2gs_rank_look, gs2c_rank_look, c2gs_rank_flip, gs2c_rank_flip, c2gs_rank_reward_info,
    gs2c_rank_reward_info, c2gs_buy_fund, c2gs_get_league_list, gs2c_get_league_list, c2gs_create_league,
    gs2c_create_league, c2gs_get_league_info, gs2c_get_league_info, c2gs_get_league_member,
    gs2c_get_league_member, c2gs_apply_league, gs2c_apply_league, c2gs_open_apply_league,
    gs2c_open_apply_league, c2gs_apply_op_league, gs2c_apply_op_league, c2gs_op_role_league,
    gs2c_op_role_league, c2gs_change_leader_league, gs2c_change_leader_league, c2gs_announcement_league,
    c2gs_devote_league, gs2c_devote_league, c2gs_manager_league, c2gs_open_copy_league, gs2c_open_copy_league,
    c2gs_copy_league, gs2c_copy_league, c2gs_pre_enter_league, gs2c_pre_enter_league, c2gs_enter_league,
    gs2c_enter_league, c2gs_level_up_league, gs2c_level_up_league, gs2c_notice_apply_league,
    gs2c_agree_join_league, gs2c_gold_complete_task, c2gs_change_exchange_equip_level,
    gs2c_change_exchange_equip_level, gs2c_update_exchange_equip_info, c2gs_shabake_war_host,
    gs2c_shabake_war_host, c2gs_apply_shabake_war, gs2c_apply_shabake_war, c2gs_shabake_war_apply_list,
    gs2c_shabake_war_apply_list, c2gs_get_shabake_war_award, gs2c_get_shabake_war_award, gs2c_shabake_info,
    gs2c_update_shabake_info, gs2c_update_shabake_score, gs2c_shabake_state_change, c2gs_get_league_items,
    gs2c_get_league_items, c2gs_store_league_item, gs2c_store_league_item, gs2c_league_item_add,
    c2gs_out_league_item, gs2c_out_league_item, gs2c_league_item_delete, c2gs_remove_league_item,
    gs2c_remove_league_item, c2gs_league_invite, gs2c_league_invite, gs2c_notice_league_invite,
    c2gs_op_league_invite, gs2c_op_league_invite, c2gs_league_guild_purgatory_info,
    gs2c_league_guild_purgatory_info, c2gs_league_guild_purgatory_promote,
    gs2c_league_guild_purgatory_promote, gs2c_league_guild_purgatory_copy_award,
    gs2c_league_guild_purgatory_copy_wave, gs2c_league_guild_purgatory_fail, c2gs_league_redpacket_records,
    gs2c_league_redpacket_records, c2gs_league_get_redpacket, gs2c_league_get_redpacket,
    gs2c_push_league_redpacket, c2gs_open_arena, gs2c_open_arena, c2gs_begin_start_arena,
    gs2c_begin_start_arena, c2gs_start_arena, gs2c_start_arena, gs2c_end_arena, c2gs_buy_challenge_arena,
    gs2c_buy_challenge_arena, c2gs_change_arena, gs2c_change_arena, c2gs_mirror_move, c2gs_mirror_stop_move,
    c2gs_mirror_use_skill, c2gs_pre_enter_map_activity, gs2c_pre_enter_map_activity, c2gs_enter_map_activity,
    gs2c_enter_map_activity, c2gs_buy_map_exp, gs2c_buy_map_exp, gs2c_contest_field_info,
    gs2c_contest_killed_name, gs2c_exp_coin_map, gs2c_update_exp_coin_map, c2gs_brave_damage_infos,
    gs2c_brave_damage_infos, gs2c_brave_update_damage, gs2c_offline_exp, c2gs_get_offline_exp,
    gs2c_get_offline_exp, c2gs_open_title, gs2c_open_title, c2gs_change_title, gs2c_get_title, c2gs_cdk_code,
    gs2c_announcement, c2gs_distinguished_guest, gs2c_nearby_update, c2gs_openserver_activity,
    gs2c_openserver_activity, c2gs_complete_server_competition, gs2c_complete_server_competition,
    c2gs_require_bundle_data, gs2c_require_bundle_data, c2gs_purchase_bundle, gs2c_purchase_bundle,
    c2gs_people_boss, gs2c_people_boss, c2gs_award_people_boss, gs2c_award_people_boss, c2gs_recharge,
    gs2c_recharge, c2gs_pray_data, gs2c_pray_data, c2gs_pray_rewards, gs2c_pray_rewards,
    c2gs_get_achievement_info, gs2c_get_achievement_info, c2gs_request_achievement, gs2c_request_achievement,
    gs2c_achievement_change, c2gs_special_ring_infos, gs2c_special_ring_infos, c2gs_special_ring_activate,
    gs2c_special_ring_activate, c2gs_special_ring_level_up, gs2c_special_ring_level_up, c2gs_open_newsabac,
    gs2c_newsabac_info, c2gs_apply_newsabac_war, gs2c_apply_newsabac_war, gs2c_newsabac_historyinfo,
    c2gs_newsabac_start_trans, gs2c_newsabac_start_trans, c2gs_newsabac_trans_interrput,
    c2gs_newsabac_trans_complete, gs2c_newsabac_has_open, c2gs_start_to_transmigrate,
    g2cs_start_to_transmigrate, gs2c_transmigrate_progress, gs2c_transcopy_monster_count,
    gs2c_transmigrate_result, gs2c_notice_full_exp, gs2c_guard_exp, c2gs_receive_guard_exp,
    gs2c_title_expired, c2gs_hero_info, gs2c_hero_info, c2gs_hero_action, gs2c_hero_action,
    c2gs_sabac_worship_infos, gs2c_sabac_worship_infos, c2gs_sabac_worshiped, gs2c_sabac_worshiped,
    c2gs_equip_suit_infos, gs2c_equip_suit_infos, c2gs_equip_suit_activate, gs2c_equip_suit_activate,
    c2gs_zs_info, gs2c_zs_info, c2gs_zs_exchange, gs2c_zs_exchange, c2gs_zs_level_up, gs2c_zs_level_up,
    gs2c_add_item_exp, c2gs_onhook_exp, gs2c_onhook_exp, c2gs_onhook_req, gs2c_onhook_req,
    c2gs_get_onhook_exp, gs2c_get_onhook_exp, gs2c_receive_compose_data, c2gs_get_compose_item,
    gs2c_get_compose_item, c2gs_receive_compose_data, gs2c_icon_state, gs2c_get_foreshow_info,
    c2gs_get_foreshow_award, gs2c_get_foreshow_award, c2gs_get_achieve_info, gs2c_get_achieve_info,
    gs2c_get_achieve_info_change, c2gs_get_achieve_award, gs2c_get_achieve_award, c2gs_get_medal,
    gs2c_get_medal_result, gs2c_get_download, c2gs_get_download_result, c2gs_merge_activity_config,
    gs2c_merge_activity_config, c2gs_merge_compare_info, gs2c_merge_compare_info, c2gs_merge_compare_rank,
    gs2c_merge_compare_rank, c2gs_merge_shop_info, gs2c_merge_shop_info, c2gs_merge_shop_buy,
    gs2c_merge_shop_buy, c2gs_merge_pay_info, gs2c_merge_pay_info, c2gs_merge_pay_get, gs2c_merge_pay_get,
    gs2c_update_monster_owner, c2gs_artifact_info, gs2c_artifact_info, c2gs_artifact_smelt,
    gs2c_artifact_smelt, c2gs_artifact_mixdevice, gs2c_artifact_mixdevice, c2gs_artifact_compose,
    gs2c_artifact_compose, c2gs_artifact_equip, gs2c_artifact_equip, c2gs_artifact_unequip,
    gs2c_artifact_unequip, gs2c_update_artifact_piece, gs2c_update_artifact_bag, c2gs_elite_task_info,
    gs2c_elite_task_info, gs2c_update_elite_task_progress, c2gs_elite_task_get_reward,
    gs2c_elite_task_get_reward, c2gs_card_info, gs2c_card_info, c2gs_buy_card, gs2c_buy_card,
    c2gs_card_reward, gs2c_card_reward, c2gs_continue_pay_config, gs2c_continue_pay_config,
    c2gs_continue_pay_info, gs2c_continue_pay_info, c2gs_continue_pay_reward, gs2c_continue_pay_reward,
    c2gs_continue_cost_info, gs2c_continue_cost_info, c2gs_continue_cost_reward, gs2c_continue_cost_reward,
    c2gs_war_soul_info, gs2c_war_soul_info, c2gs_war_soul_find, gs2c_war_soul_find, c2gs_war_soul_level,
    gs2c_war_soul_level, c2gs_war_soul_compose, gs2c_war_soul_compose, c2gs_war_soul_equip,
    gs2c_war_soul_equip, c2gs_war_soul_unequip, gs2c_war_soul_unequip, gs2c_update_war_soul_bag,
    gs2c_server_boss_info, gs2c_server_boss_league_info_add, gs2c_server_boss_player_info_add,
    gs2c_server_boss_update_damage, c2gs_server_boss_speedup, gs2c_server_boss_speedup, c2gs_server_boss_slow,
    gs2c_server_boss_slow, gs2c_server_boss_update_rate, c2gs_hunt_boss_info, gs2c_hunt_boss_info,
    gs2c_hunt_boss_update, c2gs_hunt_boss_reward, gs2c_hunt_boss_reward, gs2c_league_pvp_rank,
    gs2c_league_pvp_score_update, c2gs_talent_boss_info, gs2c_talent_boss_info, c2gs_buy_energy,
    gs2c_buy_energy, c2gs_refresh_talent_boss, gs2c_refresh_talent_boss, c2gs_advance_boss_level,
    gs2c_advance_boss_level, c2gs_abyss_boss_info, gs2c_abyss_boss_info, c2gs_abyss_boss_take_ticket,
    gs2c_abyss_boss_take_ticket, c2gs_single_pay_info, gs2c_single_pay_info, c2gs_search_dragon_info,
    gs2c_search_dragon_info, c2gs_operate_activity_info, gs2c_operate_activity_info,
    c2gs_operate_activity_data, gs2c_operate_activity_data, c2gs_operate_activity_reward,
    gs2c_operate_activity_reward, c2gs_recharge_turutable_record, gs2c_recharge_turutable_record,
    c2gs_magic_info, gs2c_magic_info, c2gs_magic_level, gs2c_magic_level, c2gs_magic_reward,
    gs2c_magic_reward, c2gs_dragon_ball_info, gs2c_dragon_ball_info, c2gs_dragon_ball_activate,
    gs2c_dragon_ball_activate, c2gs_dragon_ball_wish, gs2c_dragon_ball_wish, c2gs_mystery_shop_info,
    gs2c_mystery_shop_info, c2gs_mystery_shop_buy, gs2c_mystery_shop_buy,
    c2gs_operate_activity_cost_rank_list, gs2c_operate_activity_cost_rank_list, c2gs_sky_boss_info,
    gs2c_sky_boss_info, c2gs_wing_equip_info, gs2c_wing_equip_info, c2gs_wing_equip_on, gs2c_wing_equip_on,
    c2gs_wing_equip_down, gs2c_wing_equip_down, c2gs_wing_equip_decompose, gs2c_wing_equip_decompose,
    c2gs_egg_info, gs2c_egg_info, c2gs_egg, gs2c_egg, c2gs_egg_record_info, gs2c_egg_record_info,
    c2gs_egg_out, gs2c_egg_out, c2gs_rebate_reward, gs2c_rebate_reward, c2gs_special_dragon,
    gs2c_special_dragon, c2gs_special_dragon_out, gs2c_special_dragon_out, c2gs_draw_card_info,
    gs2c_draw_card_info, c2gs_draw_card_award, gs2c_draw_card_award, c2gs_draw_card_refresh,
    gs2c_draw_card_refresh, c2gs_talent_boss_mopup, gs2c_talent_boss_mopup, c2gs_refine_copy_info,
    gs2c_refine_copy_info, c2gs_refine_copy_award, gs2c_refine_copy_award, c2gs_refine_copy_mopup,
    gs2c_refine_copy_mopup, c2gs_ba_equip_on, gs2c_ba_equip_on, c2gs_ba_equip_down, gs2c_ba_equip_down,
    c2gs_ba_equip_decompose, gs2c_ba_equip_decompose, c2gs_ba_equip_compose, gs2c_ba_equip_compose,
    c2gs_ba_road_info, gs2c_ba_road_info, c2gs_fashion_list, gs2c_fashion_list, c2gs_equip_fashion,
    gs2c_equip_fashion, c2gs_sbk_equip_level, gs2c_sbk_equip_level, c2gs_sbk_equip_on, gs2c_sbk_equip_on,
    c2gs_sbk_equip_down, gs2c_sbk_equip_down, c2gs_pre_luck, gs2c_pre_luck, c2gs_luck, gs2c_luck,
    c2gs_reach_config, gs2c_reach_config, c2gs_reach_info, gs2c_reach_info, gs2c_reach_update,
    c2gs_reach_reward, gs2c_reach_reward, c2gs_samsara_info, gs2c_samsara_info, c2gs_samsara_convert,
    gs2c_samsara_convert, c2gs_samsara_level_up, gs2c_samsara_level_up, c2gs_samsara_equip_on,
    gs2c_samsara_equip_on, c2gs_samsara_equip_down, gs2c_samsara_equip_down, c2gs_samsara_equip_decompose,
    gs2c_samsara_equip_decompose, c2gs_samsara_equip_compose, gs2c_samsara_equip_compose,
    c2gs_samsara_equip_level_up, gs2c_samsara_equip_level_up, c2gs_samsara_copy_info, gs2c_samsara_copy_info,
    c2gs_samsara_activity_info, gs2c_samsara_activity_info, gs2c_samsara_update_activity, c2gs_ghost_info,
    gs2c_ghost_info, c2gs_ghost_on, gs2c_ghost_on, c2gs_ghost_down, gs2c_ghost_down, c2gs_ghost_decompose,
    gs2c_ghost_decompose, gs2c_ghost_update_bag, c2gs_ghost_level_up, gs2c_ghost_level_up,
    c2gs_ghost_copy_info, gs2c_ghost_copy_info, c2gs_ghost_copy_level_up, gs2c_ghost_copy_level_up,
    c2gs_ghost_gift_info, gs2c_ghost_gift_info, c2gs_ghost_gift_get, gs2c_ghost_gift_get,
    c2gs_ghost_pre_panel, gs2c_ghost_pre_panel, c2gs_ghost_panel, gs2c_ghost_panel, c2gs_ghost_shop,
    gs2c_ghost_shop, c2gs_luck_equip_decompose, gs2c_luck_equip_decompose, c2gs_bt_auction_config,
    gs2c_bt_auction_config, c2gs_bt_auction_info, gs2c_bt_auction_info>;

}  // namespace ProtoNetWorkMessage

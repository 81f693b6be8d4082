// Event names of the card game. Nothing sends them here; they stay reserved on the bus.
#pragma once

#include "base/Event.h"

namespace lumora::cardgame {

// Gives the signals of the card game compile-time names: each constant is an Event with an empty
// payload list, built from one string literal. Because the constants are inline, all sources that
// include the header share one object for each, with one address. The strings come in two styles:
// camel case for play at the table, up to the chat status, and lower case with an "e_" prefix for
// the rank match, the packages and the activities after it. No two constants hold the same string,
// and a new one has to keep it so to stay distinguishable by name.
inline constexpr Event<> EVENT_TABLE_OPENING{"kDidOpening"};
inline constexpr Event<> EVENT_ACTION_TIMEOUT{"didActionTimeout"};
// The response group and the "onPublish" group further down have ten names in common: host,
// nohost, lack, confirm lose, enter, leave, forceleave, ready, settle and chat. They are still
// separate events, since "responseHost" and "onPublishHost" are different strings. Action and
// change exist only as responses.
inline constexpr Event<> EVENT_RESPONSE_ACTION{"responseAction"};
inline constexpr Event<> EVENT_RESPONSE_HOST{"responseHost"};
// An underscore in the constant starts a new capital in the string, and nothing else does:
// CONFIRM_LOSE gives "ConfirmLose", but NOHOST gives "Nohost". A string compared with this one
// must keep that case, as "responseNoHost" would not be equal.
inline constexpr Event<> EVENT_RESPONSE_NOHOST{"responseNohost"};
inline constexpr Event<> EVENT_RESPONSE_LACK{"responseLack"};
inline constexpr Event<> EVENT_RESPONSE_CONFIRM_LOSE{"responseConfirmLose"};
inline constexpr Event<> EVENT_RESPONSE_ENTER{"responseEnter"};
inline constexpr Event<> EVENT_RESPONSE_CHANGE{"responseChange"};
inline constexpr Event<> EVENT_RESPONSE_LEAVE{"responseLeave"};
inline constexpr Event<> EVENT_RESPONSE_FORCELEAVE{"responseForceleave"};
inline constexpr Event<> EVENT_RESPONSE_READY{"responseReady"};
inline constexpr Event<> EVENT_RESPONSE_SETTLE{"responseSettle"};
inline constexpr Event<> EVENT_RESPONSE_CHAT{"responseChat"};
// The constant says ON where the string says "did", so the string cannot be derived from the
// constant's name.
inline constexpr Event<> EVENT_ON_REAL_TIME_SETTLE{"didRealTimeSettle"};
inline constexpr Event<> EVENT_CHANGE_CHARGE_STATUS{"didChangeChargeStatus"};
inline constexpr Event<> EVENT_ZHUO_JI{"didZhuoJi"};
// Last action, start and flow occur only in the publish group and have no response counterpart.
inline constexpr Event<> EVENT_PUBLISH_LAST_ACTION{"onPublishLastAction"};
inline constexpr Event<> EVENT_PUBLISH_START{"onPublishStart"};
inline constexpr Event<> EVENT_PUBLISH_HOST{"onPublishHost"};
inline constexpr Event<> EVENT_PUBLISH_NOHOST{"onPublishNohost"};
inline constexpr Event<> EVENT_PUBLISH_LACK{"onPublishLack"};
inline constexpr Event<> EVENT_PUBLISH_CONFIRM_LOSE{"onPublishConfirmLose"};
inline constexpr Event<> EVENT_PUBLISH_READY{"onPublishReady"};
inline constexpr Event<> EVENT_PUBLISH_SETTLE{"onPublishSettle"};
// The string has one word more than the constant. Built by the pattern of its neighbours it would
// be "onPublishEnter", which no constant here holds.
inline constexpr Event<> EVENT_PUBLISH_ENTER{"onPublishPlayerEnter"};
inline constexpr Event<> EVENT_PUBLISH_LEAVE{"onPublishLeave"};
inline constexpr Event<> EVENT_PUBLISH_FORCELEAVE{"onPublishForceleave"};
inline constexpr Event<> EVENT_PUBLISH_FLOW{"onPublishFlow"};
inline constexpr Event<> EVENT_PUBLISH_CHAT{"onPublishChat"};
// Start and stop are two events rather than one with a flag, so a listener that follows the state
// has to handle both. The AI chat mode below is split in the same way.
inline constexpr Event<> EVENT_START_GAMEAI{"didStartGameai"};
inline constexpr Event<> EVENT_STOP_GAMEAI{"didStopGameai"};
inline constexpr Event<> EVENT_SEAT_DEAL_FINISHED{"didSeatDealFinished"};
inline constexpr Event<> EVENT_SEAT_END{"didSeatEnd"};
inline constexpr Event<> EVENT_SEAT_ERROR{"didSeatError"};
// Entering and exiting are again a pair. The payload list is empty, so the event itself does not
// tell which seat is meant.
inline constexpr Event<> EVENT_SEAT_ENTER_TING{"didSeatEnterTing"};
inline constexpr Event<> EVENT_SEAT_EXIT_TING{"didSeatExitTing"};
inline constexpr Event<> EVENT_SEAT_CLICK_CARD{"didSeatClickCard"};
inline constexpr Event<> EVENT_SEAT_SELECT_CARD_LONG_TIME{"didSeatSelectCardLongTime"};
inline constexpr Event<> EVENT_RETORE_SEAT_TIMEOUT{"didRetoreSeatTimeout"};
inline constexpr Event<> EVENT_UI_TICKOVER{"didUiTickover"};
inline constexpr Event<> EVENT_START_AICHAT_MODE{"didStartAichatMode"};
inline constexpr Event<> EVENT_STOP_AICHAT_MODE{"didStopAichatMode"};
inline constexpr Event<> EVENT_ROBOT_CHAT{"didRobotChat"};
inline constexpr Event<> EVENT_CHANGE_CHAT_STATUS{"didChangeChatStatus"};
// From here on a string begins with "e_response_" or "e_on_". EVENT_RESPONSE_ in a constant always
// matches the first of these.
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_PROFILE{"e_response_rankmatch_get_profile"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_SIGN_UP{"e_response_rankmatch_sign_up"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG{"e_response_rankmatch_get_info_config"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG{"e_response_rankmatch_get_model_list_config"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG{"e_response_rankmatch_get_round_list_config"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG{"e_response_rankmatch_get_rank_config"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST{"e_response_rankmatch_get_rank_list"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL{"e_response_rankmatch_get_player_detail"};
inline constexpr Event<> EVENT_ON_RANKMATCH_PROFILE_UPDATE{"e_on_rankmatch_profile_update"};
inline constexpr Event<> EVENT_RESPONSE_RANKMATCH_GET_ROOMCONFIG{"e_response_rankmatch_get_roomconfig"};
// Differs from the rank match event for a player's detail only by "rank" in place of "rankmatch".
// The two are separate events and easily mistaken for each other.
inline constexpr Event<> EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL{"e_response_rank_get_player_detail"};
inline constexpr Event<> EVENT_RESPONSE_GET_PACKAGE_CONDITIONS{"e_response_get_package_conditions"};
inline constexpr Event<> EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE{"e_on_package_zhuan_yun_achieve"};
inline constexpr Event<> EVENT_RESPONSE_GET_SEAT_PACKAGE_LIST{"e_response_get_seat_package_list"};
inline constexpr Event<> EVENT_RESPONSE_HUIGUI_INFO{"e_response_huigui_info"};
inline constexpr Event<> EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO{"e_response_huigui_get_award_info"};
inline constexpr Event<> EVENT_RESPONSE_COMMON_GET_INFO{"e_response_common_get_info"};
// The string keeps "e_on_" although the constant has no ON, as with the pay results and the
// package alerts below. EVENT_ON_RANKMATCH_PROFILE_UPDATE above has it in both.
inline constexpr Event<> EVENT_UPDATE_STORAGE_INFO{"e_on_update_storage_info"};
inline constexpr Event<> EVENT_RESPONSE_COMMON_GET_TRIGGER{"e_response_common_get_trigger"};
inline constexpr Event<> EVENT_UPDATE_HUIGUI{"e_on_update_huigui"};
// One of four pay results, beside those of the general package, the special offer and package 36.
// Each has its own event, so a listener for one does not cover the others.
inline constexpr Event<> EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT{"e_on_zhuan_yun_package_pay_result"};
inline constexpr Event<> EVENT_RESPONSE_PACKAGE_REFUSE{"e_response_package_refuse"};
inline constexpr Event<> EVENT_GENERAL_PACKAGE_PAY_RESULT{"e_on_general_package_pay_result"};
inline constexpr Event<> EVENT_PACKAGE_ALERT_CLOSED{"e_on_package_alert_closed"};
inline constexpr Event<> EVENT_PACKAGE_STORAGE_TIP{"e_on_package_storage_tip"};
inline constexpr Event<> EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT{"e_on_special_offer_gold_pay_result"};
inline constexpr Event<> EVENT_SPECIAL_OFFER_GOLD_INFO{"e_on_special_offer_gold_info"};
inline constexpr Event<> EVENT_RESPONSE_RECHARGE_CARNIVAL_INFO{"e_response_recharge_carnival_info"};
inline constexpr Event<> EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD{"e_response_recharge_carnival_award"};
inline constexpr Event<> EVENT_ON_RECHARGE_CARNIVAL_STATUS{"e_on_recharge_carnival_status"};
inline constexpr Event<> EVENT_RESPONSE_MONEY_POOL_INFO{"e_response_money_pool_info"};
inline constexpr Event<> EVENT_RESPONSE_MONEY_POOL_RANK{"e_response_money_pool_rank"};
inline constexpr Event<> EVENT_ON_MONEY_POOL_RANK_UPDATE{"e_on_money_pool_rank_update"};
inline constexpr Event<> EVENT_RESPONSE_DIAMOND_GOLD_INFO{"e_response_diamond_gold_info"};
inline constexpr Event<> EVENT_RESPONSE_DIAMOND_TO_GOLD{"e_response_diamond_to_gold"};
// Packages 32 and 33 have an underscore before the number, in constant and string alike; package
// 36 has none.
inline constexpr Event<> EVENT_RESPONSE_TRIGGER_PACKAGE_32{"e_response_trigger_package_32"};
inline constexpr Event<> EVENT_PACKAGE36_PAY_RESULT{"e_on_package36_pay_result"};
inline constexpr Event<> EVENT_RESPONSE_TRIGGER_PACKAGE_33{"e_response_trigger_package_33"};
inline constexpr Event<> EVENT_RESPONSE_CURROOM_CONFIG_CHANGE{"e_response_curroom_config_change"};
inline constexpr Event<> EVENT_RESPONSE_SURPASS_GET_INFO{"e_response_surpass_get_info"};
inline constexpr Event<> EVENT_RESPONSE_SURPASS_SIGN_UP{"e_response_surpass_sign_up"};
inline constexpr Event<> EVENT_RESPONSE_SURPASS_REFUSE{"e_response_surpass_refuse"};
inline constexpr Event<> EVENT_RESPONSE_SURPASS_CHECK{"e_response_surpass_check"};
inline constexpr Event<> EVENT_ON_SURPASS_INVITE{"e_on_surpass_invite"};
inline constexpr Event<> EVENT_ON_SURPASS_NEWSTART{"e_on_surpass_newstart"};
inline constexpr Event<> EVENT_RESPONSE_PICACTIONS_INFO{"e_response_picactions_info"};
// Begins with "e_on_user_" like the pushes that the user's profile declares, but this one is
// declared here and has no payload.
inline constexpr Event<> EVENT_ON_USER_SIGN02022_STATUS{"e_on_user_sign02022_status"};
inline constexpr Event<> EVENT_BAG_NEED_UPDATE_FOR_END_TIME{"e_on_bag_need_update_for_end_time"};

// What the game server tells about the user ("didLevelUp", "responseRestore" and the three "e_on_user_..." pushes)
// is sent by the user's profile with its payloads, and declared there once: app/models/user/UserProfile.h.

}  // namespace lumora::cardgame

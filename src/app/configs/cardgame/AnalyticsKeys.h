// Click-analytics keys of the card game: a screen, then item numbers. This game does not send them.
#pragma once

#include <string_view>

namespace lumora::cardgame {

// The keys are views of string literals, so they stay valid for the whole run and nobody owns or
// frees them. Being inline, they can be included from many source files without duplicate
// definitions.
inline constexpr std::string_view kSTStartGameTimeConsuming = "22_1";
inline constexpr std::string_view kSTAuthorizeSingleClickCount = "22_2";
inline constexpr std::string_view kSTAuthorizeOnlineClickCount = "22_3";
// The one key here that holds no number, so code that splits keys into a screen and numbers has to
// allow for it.
inline constexpr std::string_view kSTLoadingTime = "loading_time";

// The prefix does not follow from the constant's name: kSTGameQuickClicked belongs to the hall
// keys, not the game ones. Look keys up by value when adding one, so that no number is given
// twice.
inline constexpr std::string_view kSTHallHeadClicked = "hall_1";
inline constexpr std::string_view kSTClickedKefuOfHomeMenu = "hall_2";
inline constexpr std::string_view kSTHallMessageClicked = "hall_3";
inline constexpr std::string_view kSTHallBagClicked = "hall_4";
inline constexpr std::string_view kSTHallStoreClicked = "hall_5";
inline constexpr std::string_view kSTClickedTitleOfHomeMenu = "hall_6";
inline constexpr std::string_view kSTHallSettingClicked = "hall_7";
inline constexpr std::string_view kSTGameQuickClicked = "hall_8";

inline constexpr std::string_view kSTClickedRoomCellOfRoomList = "room_1";
// Grouped by the list on which the click happens, hence room_2 in spite of the Hall in its name.
inline constexpr std::string_view kSTClickedHallOfRoomList = "room_2";

// Two of these clicks have longer sequences elsewhere or beside them: profile_5 is the click for
// switching accounts, whose dialog keys follow under 17_11.
inline constexpr std::string_view kSTProfileEditHeadClicked = "profile_1";
inline constexpr std::string_view kSTProfileCameraClicked = "profile_2";
inline constexpr std::string_view kSTProfileLocalImageClicked = "profile_3";
inline constexpr std::string_view kSTChangeHeadIconWay = "profile_4";
inline constexpr std::string_view kSTProfileSwitchAccountClicked = "profile_5";

// Runs in the order of the dialog: shown, confirmed or cancelled, then the result.
inline constexpr std::string_view kSTSwitchAccountShow = "17_11_1";
inline constexpr std::string_view kSTSwitchAccountConfirmClicked = "17_11_2";
inline constexpr std::string_view kSTSwitchAccountCancelClicked = "17_11_3";
inline constexpr std::string_view kSTSwitchAccountResult = "17_11_4";

// Here the opening click takes the first number, so the rest sit one higher than in the account
// group above: confirm is 17_12_3 against 17_11_2, and the result 17_12_5 against 17_11_4. Do not
// derive one group's keys from the other's.
inline constexpr std::string_view kSTProfileChangePasswordClicked = "17_12_1";
inline constexpr std::string_view kSTChangePasswordShow = "17_12_2";
inline constexpr std::string_view kSTChangePasswordConfirmClicked = "17_12_3";
inline constexpr std::string_view kSTChangePasswordCancelClicked = "17_12_4";
inline constexpr std::string_view kSTChangePasswordResult = "17_12_5";

// The tab click comes first, followed by one key for each switch.
inline constexpr std::string_view kSTSettingTabClicked = "setting_1";
inline constexpr std::string_view kSTSettingSwitchBgMusic = "setting_2";
inline constexpr std::string_view kSTSettingSwitchSound = "setting_3";
inline constexpr std::string_view kSTSettingSwitchChat = "setting_4";
inline constexpr std::string_view kSTSettingSwitchSingleClick = "setting_5";

// vip_1 is the click on getting points; vip_3 and vip_4 are the two ways on from there, to the
// store and to the bag.
inline constexpr std::string_view kSTClickedGetPointOfVip = "vip_1";
inline constexpr std::string_view kSTClickedLevelInfoSwitchOfVip = "vip_2";
inline constexpr std::string_view kSTClickedGetPointEnterStoreOfVip = "vip_3";
inline constexpr std::string_view kSTClickedGetPointEnterBagOfVip = "vip_4";

// Holds two sequences under one prefix: 1 to 3 for the kefu screen itself, 4 to 6 for the call
// dialog, with its showing, confirm and cancel.
inline constexpr std::string_view kSTClickedSubmitOpinionOfKefu = "kefu_1";
inline constexpr std::string_view kSTClickedPhoneOfKefu = "kefu_2";
inline constexpr std::string_view kSTClickedCancelOfKefu = "kefu_3";
inline constexpr std::string_view kSTCallServiceShow = "kefu_4";
inline constexpr std::string_view kSTCallServiceConfirmClicked = "kefu_5";
inline constexpr std::string_view kSTCallServiceCancelClicked = "kefu_6";

// The achievement click shares the task prefix, so a count of all task_ keys includes it.
inline constexpr std::string_view kSTTaskGoClicked = "task_1";
inline constexpr std::string_view kSTTaskAwardClicked = "task_2";
inline constexpr std::string_view kSTTaskAwardAllTaskClicked = "task_3";
inline constexpr std::string_view kSTTaskFinished = "task_4";
inline constexpr std::string_view kSTAchieveGoClicked = "task_5";

inline constexpr std::string_view kSTClickedTabOfTitle = "title_1";
inline constexpr std::string_view kSTClickedChangeOfTitle = "title_2";
inline constexpr std::string_view kSTClickedUnloadOfTitle = "title_3";
inline constexpr std::string_view kSTTitleDone = "title_4";

// Only these two use the bag prefix. Other keys with Bag in their names are numbered under hall_,
// equip_, vip_, alert_ or 17_17_4.
inline constexpr std::string_view kSTBagTabClicked = "bag_1";
inline constexpr std::string_view kSTBagStoreClicked = "bag_2";

// The showing of the dialog comes last here, as 17_16_4, whereas the account and password groups
// number it before confirm and cancel.
inline constexpr std::string_view kSTClickedMergeOfItemDetailed = "17_16_1";
inline constexpr std::string_view kSTMergeConfirmClicked = "17_16_2";
inline constexpr std::string_view kSTMergeCancelClicked = "17_16_3";
inline constexpr std::string_view kSTMergeShow = "17_16_4";

// These keys have four parts where the other numeric ones have two or three, so a reader of keys
// must not assume a fixed depth.
inline constexpr std::string_view kSTMergeItemSucc = "17_17_4_1";
inline constexpr std::string_view kSTMergeItemFial = "17_17_4_2";
inline constexpr std::string_view kSTBagMerge = "17_17_4_3";

// Starts at the item's detail view, goes through the sale alert with its confirm and cancel, and
// ends with separate keys for success and failure. The account and password groups have a single
// result key instead.
inline constexpr std::string_view kSTClickedSaleOfItemDetailed = "17_18_1";
inline constexpr std::string_view kSTClickedSaleOfItemSaleAlert = "17_18_2";
inline constexpr std::string_view kSTClickedCancelOfItemSaleAlert = "17_18_3";
inline constexpr std::string_view kSTItemSaleSucc = "17_18_4";
inline constexpr std::string_view kSTItemSaleFial = "17_18_5";

// Covers equipment wherever it is handled, in the item details, the bag, the table and the scene,
// so the prefix alone does not tell the place.
inline constexpr std::string_view kSTClickedEquipOfItemDetailed = "equip_1";
inline constexpr std::string_view kSTBagEquipClicked = "equip_2";
inline constexpr std::string_view kSTClickedPlusOfBagEquip = "equip_3";
inline constexpr std::string_view kSTClickedPlusOfTableEquip = "equip_4";
inline constexpr std::string_view kSTChangeEquipResult = "equip_5";
inline constexpr std::string_view kSTBagChangeEquip = "equip_6";
inline constexpr std::string_view kSTUnloadEquipOfScene = "equip_7";

// The first key stands for the store as a whole and names no particular click.
inline constexpr std::string_view kSTStore = "store_1";
inline constexpr std::string_view kSTStoreGoodsClicked = "store_2";
inline constexpr std::string_view kSTDiamondBuyShow = "store_3";
inline constexpr std::string_view kSTDiamondBuyBTNClicked = "store_4";

// Several alerts share one run of numbers: 1 is the notice, 2 to 4 the network error, 5 the result
// of loading mini resources and 6 to 8 the overdue equipment. The number is needed to tell which
// alert is meant.
inline constexpr std::string_view kSTNoticeConfirmClicked = "alert_1";
inline constexpr std::string_view kSTNetErrorShow = "alert_2";
inline constexpr std::string_view kSTNetErrorSingleClicked = "alert_3";
inline constexpr std::string_view kSTNetErrorLoginClicked = "alert_4";
inline constexpr std::string_view kSTLoadMiniResResult = "alert_5";
inline constexpr std::string_view kSTClickedEnterBagOfEquipOverdueAlert = "alert_6";
inline constexpr std::string_view kSTClickedEnterStroeOfEquipOverdueAlert = "alert_7";
inline constexpr std::string_view kSTClickedCloseOfEquipOverdueAlert = "alert_8";

// The numbers run to 21 without zero padding. Compare whole keys, not beginnings: "game_1" also
// begins "game_10" to "game_19". Sorted as text, "game_10" comes before "game_2".
inline constexpr std::string_view kSTGameMoreClicked = "game_1";
inline constexpr std::string_view kSTGameChatClicked = "game_2";
inline constexpr std::string_view kSTClickedTabOfTableFace = "game_3";
inline constexpr std::string_view kSTChatCommon = "game_4";
inline constexpr std::string_view kSTUMClickedSendOfTableChat = "game_5";
inline constexpr std::string_view kSTChatEMO = "game_6";
inline constexpr std::string_view kSTGameWaitWinClicked = "game_7";
inline constexpr std::string_view kSTGameSettleClicked = "game_8";
inline constexpr std::string_view kSTGameEquipClicked = "game_9";
inline constexpr std::string_view kSTGameBoxClicked = "game_10";
inline constexpr std::string_view kSTShareClicked = "game_11";
inline constexpr std::string_view kSTGameContinueClicked = "game_12";
inline constexpr std::string_view kSTClickedPlaySettleInfoCell = "game_13";
inline constexpr std::string_view kSTGameDownRoom = "game_14";
inline constexpr std::string_view kSTGameUpRoom = "game_15";
inline constexpr std::string_view kSTGameBroke = "game_16";
inline constexpr std::string_view kSTGameConfirmLose = "game_17";
// The same event has a key for each of four modes, so a total over the modes has to add up game_18
// to game_21.
inline constexpr std::string_view kSTTwoModelBeChowWin = "game_18";
inline constexpr std::string_view kSTDazongBeChowWin = "game_19";
inline constexpr std::string_view kSTXLCHBeChowWin = "game_20";
inline constexpr std::string_view kSTFKXZBeChowWin = "game_21";

}  // namespace lumora::cardgame

// The named result codes of server calls.
//
// The player server has failure codes of its own for each method, which the models compare as plain numbers. Among
// those, 404 and 501 to 505 mean something else than here.
#pragma once

namespace lumora::NetCode {

// No two constants in these groups share a number, so one switch can name codes from several
// groups without a duplicate case. RequestBase::handleSocketResponse compares a socket record's
// code with this one: 200 becomes Reply::kSuccess, and any other integer is passed on as it came.
// With another value here, a record that says 200 would no longer be turned into success.
inline constexpr int OK = 200;
inline constexpr int UNKNOWN = 400;
// The number alone does not tell which meaning holds: the known failures in RequestBase.cpp list
// 404 as a weight group without matching award data. Use this name only for calls that answer with
// the shared codes.
inline constexpr int REQUEST_NOT_FOUND = 404;
inline constexpr int TOKEN_AUTH_FAIL = 500;
// From here to 505 each number also stands among the known failures in RequestBase.cpp with a game
// meaning: 501 is too few dice there, and 505 a wrong finger-guessing result. Comparing a player
// server reply with these names would take such a failure for a token or shield problem.
inline constexpr int TOKEN_TIMEOUT = 501;
inline constexpr int PARAMTER_ERROR = 502;
inline constexpr int CHANNEL_SHIELD = 503;
inline constexpr int VERSION_SHIELD = 504;
inline constexpr int ACTIVITY_SHIELD = 505;

namespace SEAT {
inline constexpr int ALREADY_ENTER = 1001;
// The bare name is not unique: PRIVATE has it as 7011 and ARENA as 8003. Write the group with it,
// because using-directives for two of these groups make the name ambiguous.
inline constexpr int NOT_ENTER = 1002;
inline constexpr int LEVAE_FAILURE = 1003;
inline constexpr int SEAT_START = 1004;
inline constexpr int SEAT_NOT_START = 1005;
inline constexpr int SEAT_NUMBER_ERROR = 1006;
// Too little gold is 1007 here and too much is 1009, while PRIVATE reports its own lack of gold as
// 7010. A check for one of these does not catch the others.
inline constexpr int LACK_OF_GOLD = 1007;
inline constexpr int TREASURE_UNFINISHED = 1008;
inline constexpr int TOO_MUCH_GOLD = 1009;
inline constexpr int GOLD_MISMATCHING = 1010;
inline constexpr int ACTION_FAILURE = 1011;
inline constexpr int DRAW_CARD_FLOW = 1012;
inline constexpr int POP_CARD_NOT_EXIST = 1013;
inline constexpr int PRIVATE_STATUS_ERROR = 1014;
}  // namespace SEAT

namespace USR {
// The numbers of this group run without a gap to 2038. They are matched against what a server
// sends, so a new code is added at the end and the existing ones keep their values.
inline constexpr int RELIEF_USE_UP = 2001;
inline constexpr int ALREADY_SIGN = 2002;
inline constexpr int ALREADY_GET_TASK_AWARD = 2003;
inline constexpr int LOGIN_PASSWORD_ERROR = 2004;
inline constexpr int TASK_NOT_FINISH = 2005;
inline constexpr int ACHIEVEMENT_NOT_FINISH = 2006;
inline constexpr int ALREADY_GET_ACHIEVEMENT_AWARD = 2007;
inline constexpr int LACK_OF_DIAMOND = 2008;
inline constexpr int FORCE_OUT = 2009;
inline constexpr int ALREADY_REGISTER = 2010;
inline constexpr int EXCHANGE_CODE_USED = 2011;
inline constexpr int QUESTION_ALREAY_SUBMIT = 2012;
inline constexpr int WEB_ACTIVITY_GET_AWARD_FAIL = 2013;
inline constexpr int MSG_ALREADY_GET_AWARD = 2014;
inline constexpr int EXCHANGE_CODE_FAIL = 2015;
inline constexpr int EXCHANGE_ALRAEDY_EXCHANGE = 2016;
inline constexpr int EXCHANGE_CODE_TIMEOUT = 2017;
inline constexpr int NOT_EXIST_USER = 2018;
inline constexpr int ALREADY_GET_SHARED_AWARD = 2019;
inline constexpr int MY_FRIEND_CMT_LIMIT = 2020;
inline constexpr int FRIEND_CMT_LIMIT = 2021;
inline constexpr int FRIEND_APPLY_LIMIT = 2022;
inline constexpr int NOT_PEMO_MOVE_AWARD = 2023;
inline constexpr int HAS_GET_PEMO_MOVE_AWARD = 2024;
inline constexpr int PEMO_MOVE_NOT_SUPPORT_CHANNEL = 2025;
inline constexpr int RED_CODE_NOT_EXISTS = 2026;
inline constexpr int NOT_BIND_WX = 2027;
inline constexpr int RED_NOT_ENOUGH = 2028;
inline constexpr int RED_ID_EXISTS = 2029;
inline constexpr int RED_ID_NOT_EXISTS = 2030;
inline constexpr int HAS_BIND_WX = 2031;
inline constexpr int COUPON_NOT_EXISTS = 2032;
inline constexpr int COUPON_USING = 2033;
inline constexpr int COUPON_ORDER_ERROR = 2034;
inline constexpr int VIP_PACKAGE_ALREADY_GET_AWARD = 2035;
inline constexpr int VIP_PACKAGE_LEVEL_LIMIT = 2036;
inline constexpr int VIP_PACKAGE_ITEMS_NOT_FOUND = 2037;
// This is the code that names no subject. Tasks (2003), achievements (2007), messages (2014),
// shared awards (2019) and VIP packages (2035) have their own, so a handler that treats an award
// already taken as one case has to list them all.
inline constexpr int ALREADY_GET_AWARD = 2038;
}  // namespace USR

namespace BAG {
inline constexpr int ITEM_NOT_ENOUGH = 3001;
inline constexpr int SALE_PRICE_WRONG = 3002;
}  // namespace BAG

namespace SHOP {
// This group spans two thousands, 4001 and 5001, so dividing a code by 1000 gives 4 for one of its
// members and 5 for the other.
inline constexpr int NO_FOUND_ORDER = 4001;
inline constexpr int ALREADY_GET_ORDER = 5001;
}  // namespace SHOP

namespace ACTIVITY {
inline constexpr int SIGN_ALREADY_GET_AWARD = 6001;
inline constexpr int NEWBIE_GIFT_ALREADY_GET_AWARD = 6002;
inline constexpr int NEWBIE_GIFT_OUT_DATE = 6003;
// VOTE_MATCH uses the same name for 15600, so the two have to be compared separately.
inline constexpr int NOT_FOUND_DATA = 6004;
inline constexpr int NOT_MORE_TIMES = 6005;
inline constexpr int DATA_ROULLETE_LOSE = 6006;
}  // namespace ACTIVITY

namespace PRIVATE {
inline constexpr int ROOM_STATUS_ERROR = 7001;
inline constexpr int NOT_CARD_FRIEND = 7002;
// SEAT has this name too, as 1010. A handler that serves both kinds of call must test both
// numbers.
inline constexpr int GOLD_MISMATCHING = 7003;
inline constexpr int LACK_HEART = 7004;
inline constexpr int OWE_GOLD = 7005;
inline constexpr int NOT_POSITION = 7006;
inline constexpr int FRIEND_LIMIT = 7007;
inline constexpr int NOT_ALLOW_DEL_CARD_FRIEND = 7008;
inline constexpr int NOT_RID = 7009;
inline constexpr int LACK_GOLD = 7010;
inline constexpr int NOT_ENTER = 7011;
inline constexpr int DEL_CARD_FRIEND_PLAYING = 7012;
}  // namespace PRIVATE

namespace ARENA {
inline constexpr int TEAM_STATUS_ERROR = 8001;
inline constexpr int FULL_PLAYER = 8002;
inline constexpr int NOT_ENTER = 8003;
inline constexpr int NOT_ALLOW_ONLOOK = 8004;
// The values jump from 8004 to 8009. The four numbers between have no name here, so a reply with
// one of them matches no constant and needs a default branch.
inline constexpr int TEAM_NOT_EXISTS = 8009;
inline constexpr int TEAM_PLAYING = 8010;
inline constexpr int TEAM_CNT_LIMIT = 8011;
// RANK gives the same name to 9001. Which of the two to expect depends on the call that was made.
inline constexpr int RANK_NOT_EXISTS = 8012;
inline constexpr int SEASON_NOT_EXISTS = 8013;
}  // namespace ARENA

namespace RANK {
inline constexpr int RANK_NOT_EXISTS = 9001;
inline constexpr int TIME_ERROR = 9002;
inline constexpr int CHANNEL_ERROR = 9003;
inline constexpr int COUNT_LIMIE = 9004;
inline constexpr int BEEN_IN_RANK = 9005;
inline constexpr int NOT_IN_RANK = 9006;
inline constexpr int PHONE_RECHARGE_MAINTAIN = 9007;
inline constexpr int PHONE_COUNT_LIMIT = 9008;
inline constexpr int PHONE_TOTAL_LIMIT = 9009;
inline constexpr int ALL_TOTAL_LIMIT = 9010;
}  // namespace RANK

namespace PACKAGE {
// No constant lies between 10000 and 10999: RANK ends at 9010 and this group begins at 11001. The
// leading digits therefore do not count the groups in order.
inline constexpr int JUBAOPEN_EXISTS = 11001;
inline constexpr int XIANLIANG_EXISTS = 11002;
inline constexpr int TIME_ERROR = 11003;
inline constexpr int NOT_EXISTS = 11004;
inline constexpr int DATA_ERROR = 11005;
inline constexpr int NOT_BUY = 11006;
inline constexpr int NOT_SIGN_DAY = 11007;
inline constexpr int NOT_ENABLE = 11008;
// A second sign-in is reported as 11009 here but as 2002 in USR, so the group decides which one a
// comparison means.
inline constexpr int ALREADY_SIGN = 11009;
inline constexpr int NOT_MORE_TIMES = 11010;
inline constexpr int UNABLE_TO_DRAW = 11011;
inline constexpr int CHARGE_RELAY_EXISTS = 11012;
inline constexpr int PACKAGE_UNFOUND = 11013;
inline constexpr int PACKAGE_GET_AWARD_FAIL = 11014;
}  // namespace PACKAGE

namespace GAMES {
inline constexpr int NOT_OPEN = 12001;
inline constexpr int STAR_NOT_ENOUGH = 12002;
inline constexpr int SEQ_ERROR = 12003;
// USR::TASK_NOT_FINISH is 2005, a different number, and a check against that one misses this
// failure.
inline constexpr int TASK_NOT_FINISH = 12004;
inline constexpr int TASK_AWARD_HAS_GET = 12005;
inline constexpr int TASK_NOT_EXISTS = 12006;
}  // namespace GAMES

namespace SURPASS {
inline constexpr int NOT_OPEN = 13001;
inline constexpr int NOT_INVITED = 13002;
inline constexpr int SIGNUP_TIMEOUT = 13003;
}  // namespace SURPASS

namespace BESPEAK {
// This is the last group with a thousand to itself; the seven groups after it share the numbers
// from 15001 to 15609.
inline constexpr int DISCREPANCY_REGISTER_DAY = 14001;
inline constexpr int DISCREPANCY_WEEK_DAY = 14002;
inline constexpr int OVERDUE = 14003;
inline constexpr int ILLEGAL_STATUS = 14004;
inline constexpr int CANNOT_DRAW = 14005;
}  // namespace BESPEAK

namespace SIGN_ROULETTE {
// From here on, dividing by 1000 gives 15 for each group, and only the hundreds tell them apart:
// 15003 / 100 is 150, 15103 / 100 is 151 and 15225 / 100 is 152.
inline constexpr int DATA_LOSE = 15001;
inline constexpr int DRAW_ALREADY = 15002;
inline constexpr int AWARD_ALREADY = 15003;
}  // namespace SIGN_ROULETTE

namespace WELFARE {
inline constexpr int SIGN_DATA_LOSE = 15101;
inline constexpr int SIGN_AWARD_DATA_LOSE = 15102;
inline constexpr int SIGN_AWARD_ALREADY = 15103;
inline constexpr int SIGN_OUT_DATE = 15104;
}  // namespace WELFARE

namespace ALI_SMS {
// Numbering starts at the round hundred here, unlike WELFARE, which starts at 15101. A range test
// for this group must include its lower end: 15200 up to and including 15225.
inline constexpr int LOSE_ACCESS_CONF = 15200;
inline constexpr int LOSE_TEMPLATE = 15201;
inline constexpr int PHONE_MISTAKE = 15202;
inline constexpr int VERIFY_CODE_ERROR = 15203;
inline constexpr int VERIFY_CODE_TIMEOUT = 15204;
inline constexpr int LOSE_VERIFY_CODE = 15205;
inline constexpr int PHONE_BINDING_ALREADY = 15206;
inline constexpr int OUT_OF_SERVICE = 15207;
// Despite the similar names, this and the next are two separate codes, 15208 and 15209, and not
// aliases of each other.
inline constexpr int PRODUCT_UN_SUBSCRIPT = 15208;
inline constexpr int PRODUCT_UNSUBSCRIBE = 15209;
inline constexpr int ACCOUNT_NOT_EXISTS = 15210;
inline constexpr int ACCOUNT_ABNORMAL = 15211;
inline constexpr int SMS_TEMPLATE_ILLEGAL = 15212;
inline constexpr int SMS_SIGNATURE_ILLEGAL = 15213;
inline constexpr int INVALID_PARAMETERS = 15214;
inline constexpr int SYSTEM_ERROR = 15215;
inline constexpr int MOBILE_NUMBER_ILLEGAL = 15216;
inline constexpr int MOBILE_COUNT_OVER_LIMIT = 15217;
inline constexpr int TEMPLATE_MISSING_PARAMETERS = 15218;
inline constexpr int BUSINESS_LIMIT_CONTROL = 15219;
inline constexpr int INVALID_JSON_PARAM = 15220;
inline constexpr int BLACK_KEY_CONTROL_LIMIT = 15221;
inline constexpr int PARAM_LENGTH_LIMIT = 15222;
inline constexpr int PARAM_NOT_SUPPORT_URL = 15223;
inline constexpr int AMOUNT_NOT_ENOUGH = 15224;
inline constexpr int TEMPLATE_PARAMS_ILLEGAL = 15225;
}  // namespace ALI_SMS

namespace TREASURE_BOX {
inline constexpr int LOSE_INFO = 15300;
inline constexpr int UNFOUND_LEVEL = 15301;
inline constexpr int UNFINISH = 15302;
}  // namespace TREASURE_BOX

namespace ADVERTISEMENT {
inline constexpr int UNFOUNT_POSITION_LIST = 15400;
inline constexpr int AWARD_TIMES_LIMIT = 15401;
// SIGN_ROULETTE::AWARD_ALREADY is 15003. The shared name does not make the two interchangeable.
inline constexpr int AWARD_ALREADY = 15402;
inline constexpr int AWARD_TIMES_NOT_ENOUGHT = 15403;
inline constexpr int AWARD_UNFOUNT = 15404;
}  // namespace ADVERTISEMENT

namespace GAME_PROP {
inline constexpr int UNFOUNT_PROP = 15500;
inline constexpr int ALREADY_USED = 15501;
inline constexpr int NOT_GAME_PROP_ITEM = 15502;
}  // namespace GAME_PROP

namespace VOTE_MATCH {
inline constexpr int NOT_FOUND_DATA = 15600;
inline constexpr int NOT_MATCH_VOTE_ITEMS = 15601;
inline constexpr int NOT_MATCH_POINT_RULES = 15602;
inline constexpr int NOT_MATCH_RANK_AWARD = 15603;
inline constexpr int PLAYER_NOT_MATCH = 15604;
inline constexpr int SUPPORT_ALREADY = 15605;
inline constexpr int UNJOIN_MATCH = 15606;
// Separate from NOT_FOUND_DATA at 15600 in this same group, so a handler for missing data has to
// name both.
inline constexpr int NOT_FOUND_MATCH_DATA = 15607;
inline constexpr int NOT_MATCH_TIME = 15608;
inline constexpr int CANNOT_JOIN_MATCH = 15609;
}  // namespace VOTE_MATCH

}  // namespace lumora::NetCode

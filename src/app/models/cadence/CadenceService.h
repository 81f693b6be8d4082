// The card game's dealing cadence, as far as the developer panels drive it: the player's cadence record with its
// lifetime, daily and per-mode statistics, the rules that steer it, the AI log they write and the AI parameters of a
// table's seats. The game keeps it in memory only; nothing of it goes to a server.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace lumora {

/// The names under which the cadence record keeps its statistics. A key is its section and its member.
namespace cadencekey {

enum class Section { kLifetime, kToday, kPerMode };

struct Key {
  Section section;
  std::string_view name;
  bool operator==(const Key&) const = default;
};

constexpr Key lifetime(std::string_view name) { return {Section::kLifetime, name}; }
constexpr Key today(std::string_view name) { return {Section::kToday, name}; }
constexpr Key perMode(std::string_view name) { return {Section::kPerMode, name}; }

/// Lifetime values.
inline constexpr std::string_view kLifetimeKeys[] = {"lastRoomId",
                                                     "registerTime",
                                                     "lastLaunchTime",
                                                     "lastLoginTime",
                                                     "firstChargeTime",
                                                     "lastChargeTime",
                                                     "lastSettleTime",
                                                     "activeDay",
                                                     "chargeTimes",
                                                     "chargeRmb",
                                                     "lastChargeRmb",
                                                     "k",
                                                     "kL",
                                                     "kW",
                                                     "qk",
                                                     "q",
                                                     "nmax",
                                                     "gameCount",
                                                     "winTimes",
                                                     "loseTimes",
                                                     "afterUpRoomGameCount",
                                                     "afterPayGameCount",
                                                     "isDidUpRoom",
                                                     "robotDealIdWeight",
                                                     "userDealIdWeight"};
/// Values of the current day; they start afresh on another day.
inline constexpr std::string_view kTodayKeys[] = {
    "isDidInitCadence", "isBackUser", "chargeTimes",   "chargeRmb", "realWinGold",          "winGold",
    "realWinPoint",     "winPoint",   "realGameCount", "gameCount", "afterReliefGameCount", "isDidRelief"};
/// Values of each play mode.
inline constexpr std::string_view kPerModeKeys[] = {"kA", "kB", "kC"};

}  // namespace cadencekey

/// A game situation that the statistics are read against; every field may be absent.
struct CadenceContext {
  std::optional<double> gold;
  std::optional<double> base;
  std::optional<double> hallId;
  std::optional<double> roomId;
  std::optional<double> wfId;
  /// A window in active days.
  std::optional<int> other;
};

/// A row of the card game's room table.
struct CadenceRoom {
  int64_t roomId = 0;
  std::optional<double> base;
  int64_t hallId = 0;
  int64_t gameType = 0;
  std::string name;
  int ab = 0;
};

/// A row of the card game's goods table. Platform 1 is for builds outside the App Store, 2 for App Store builds, 3 for
/// both.
struct CadenceGoods {
  int64_t id = 0;
  std::optional<double> rmb;
  int platform = 3;
  std::string name;
};

/// The table the player sits at, when there is one.
struct CadenceSeat {
  double gold = 0;
  /// Absent outside a room.
  struct Room {
    double base = 0;
    int64_t hallId = 0;
    int64_t roomId = 0;
    int64_t gameType = 0;
  };
  std::optional<Room> room;
};

/// The K coefficient and the deal weights it gives.
struct CadenceKData {
  double k = 0;
  std::map<int, double> dealIdWeight;
};

/// The last parameters derived for a table.
struct CadenceZnParams {
  int64_t wfId = 0;
  std::vector<Json> znParamsList;
  std::optional<CadenceKData> kData;
};

/// A record of the parameter catalogue. The key type is "终生数据", "当天数据" or "实时数据"; the value type "bool",
/// "number", "date", "table" or "text".
struct CadenceParamInfo {
  int id = 0;
  std::string name;
  cadencekey::Key key;
  std::string keyType;
  std::string valueType;
};

/// A rule: when the statistic compares as asked with the value, its action sets another one.
struct CadenceRule {
  int id = 0;
  std::string name;
  cadencekey::Key condition;
  std::string compare;  ///< ">=", "<=" or "=="
  double threshold = 0;
  cadencekey::Key target;
  Json value;
};

using LogLines = std::vector<std::string>;

/// A statistic as the logs and the panels write it: "nil" when unset, numbers to 14 significant digits.
std::string cadenceText(const Json& value);

class CadenceService {
 public:
  virtual ~CadenceService() = default;

  /// The player's cadence record itself: setParams and doAction on it change the player's record in place, and
  /// setUserdata replaces it whole.
  virtual Json& getUserdata() = 0;
  virtual const Json& getUserdata() const = 0;
  virtual void setUserdata(Json record) = 0;

  virtual LogLines initCadence() = 0;
  /// {gold, base, hallId, roomId}
  virtual LogLines willStartGame(const Json& start) = 0;
  /// {gold, oldGold, deltaGold, base, hallId, roomId, wfId, isRobotDeal, isUserDeal}
  virtual LogLines didSettleGame(const Json& settle) = 0;
  virtual LogLines didExitTable(const Json& record) = 0;
  /// {goodsId, rmb}: rmb in fen; either may be absent.
  virtual LogLines didCharge(const Json& charge) = 0;
  virtual LogLines didRelief(const Json& record) = 0;

  virtual std::optional<CadenceZnParams> getLastZnParams() const = 0;
  /// Fills `znParams` of every seat record ({robot, uid}). The debug record may override k, dealCount,
  /// robotDrawPro, robotDrawWinPro, dealId and debugAutoZnLevel.
  virtual void initGameZnParams(std::vector<Json>& seats, int64_t wfId, const Json& debug) = 0;

  /// Null when unset. The per-mode keys read the mode given.
  virtual Json getParams(cadencekey::Key key, const Json& record, const CadenceContext& context,
                         std::optional<int64_t> wfId = std::nullopt) const = 0;
  virtual void setParams(cadencekey::Key key, const Json& value, Json& record, const CadenceContext& context) = 0;
  /// The same by the id of a catalogue record; an unknown id reads null and writes nothing.
  Json getParams(int id, const Json& record, const CadenceContext& context) const;
  void setParams(int id, const Json& value, Json& record, const CadenceContext& context);

  virtual int64_t getRegisterDay(const Json& record) const = 0;
  /// Top-ups within the last `other` active days.
  virtual int64_t getDActiveChargeTimes(const Json& record, const CadenceContext& context) const = 0;
  virtual double getAvgActiveGameCount(const Json& record, const CadenceContext& context) const = 0;
  virtual double getGold(const Json& record, const CadenceContext& context) const = 0;
  /// Gold held in multiples of the stake.
  virtual double getPoint(const Json& record, const CadenceContext& context) const = 0;
  virtual const std::vector<CadenceParamInfo>& getZnParamsConfig() const = 0;

  virtual const std::vector<CadenceRule>& getZnCadenceConfig() const = 0;
  /// Writes to the AI log.
  virtual bool checkCondition(const CadenceRule& rule, const Json& record, const CadenceContext& context,
                              bool logging) = 0;
  virtual void doAction(const CadenceRule& rule, Json& record, const CadenceContext& context) = 0;
  virtual void clearLog() = 0;
  virtual const LogLines& getLog() const = 0;

  /// The A/B switches 2 (cadence plan and room set), 3 (card-play logic) and 4 (AI configuration); 1 is plan B.
  virtual std::optional<int> abMode(int which) const = 0;
  virtual const std::vector<CadenceRoom>& rooms() const = 0;
  virtual const std::vector<CadenceGoods>& goods() const = 0;
  virtual std::optional<CadenceSeat> seatData() const = 0;
};

/// Keeps everything in memory, for the run. The tables and switches are its own and may be replaced.
class MemoryCadenceService : public CadenceService {
 public:
  MemoryCadenceService();

  Json& getUserdata() override { return userdata_; }
  const Json& getUserdata() const override { return userdata_; }
  void setUserdata(Json record) override { userdata_ = std::move(record); }

  LogLines initCadence() override;
  LogLines willStartGame(const Json& start) override;
  LogLines didSettleGame(const Json& settle) override;
  LogLines didExitTable(const Json& record) override;
  LogLines didCharge(const Json& charge) override;
  LogLines didRelief(const Json& record) override;

  std::optional<CadenceZnParams> getLastZnParams() const override { return lastZnParams_; }
  void initGameZnParams(std::vector<Json>& seats, int64_t wfId, const Json& debug) override;

  using CadenceService::getParams;
  using CadenceService::setParams;
  Json getParams(cadencekey::Key key, const Json& record, const CadenceContext& context,
                 std::optional<int64_t> wfId = std::nullopt) const override;
  void setParams(cadencekey::Key key, const Json& value, Json& record, const CadenceContext& context) override;

  int64_t getRegisterDay(const Json& record) const override;
  int64_t getDActiveChargeTimes(const Json& record, const CadenceContext& context) const override;
  double getAvgActiveGameCount(const Json& record, const CadenceContext& context) const override;
  double getGold(const Json& record, const CadenceContext& context) const override;
  double getPoint(const Json& record, const CadenceContext& context) const override;
  const std::vector<CadenceParamInfo>& getZnParamsConfig() const override { return catalogue_; }

  const std::vector<CadenceRule>& getZnCadenceConfig() const override { return rules_; }
  bool checkCondition(const CadenceRule& rule, const Json& record, const CadenceContext& context,
                      bool logging) override;
  void doAction(const CadenceRule& rule, Json& record, const CadenceContext& context) override;
  void clearLog() override { log_.clear(); }
  const LogLines& getLog() const override { return log_; }

  std::optional<int> abMode(int which) const override;
  const std::vector<CadenceRoom>& rooms() const override { return rooms_; }
  const std::vector<CadenceGoods>& goods() const override { return goods_; }
  std::optional<CadenceSeat> seatData() const override { return seat_; }

  void setRules(std::vector<CadenceRule> rules) { rules_ = std::move(rules); }
  void setAbMode(int which, std::optional<int> mode) { abModes_[which] = mode; }
  void setRooms(std::vector<CadenceRoom> rooms) { rooms_ = std::move(rooms); }
  void setGoods(std::vector<CadenceGoods> goods) { goods_ = std::move(goods); }
  void setSeat(std::optional<CadenceSeat> seat) { seat_ = seat; }
  void setLastZnParams(std::optional<CadenceZnParams> params) { lastZnParams_ = std::move(params); }
  void setCatalogue(std::vector<CadenceParamInfo> catalogue) { catalogue_ = std::move(catalogue); }

 private:
  Json userdata_;
  std::vector<CadenceRule> rules_;
  std::vector<CadenceParamInfo> catalogue_;
  std::map<int, std::optional<int>> abModes_;
  std::vector<CadenceRoom> rooms_;
  std::vector<CadenceGoods> goods_;
  std::optional<CadenceSeat> seat_;
  std::optional<CadenceZnParams> lastZnParams_;
  LogLines log_;
};

/// The service of this run, made on first use.
CadenceService& cadenceService();
/// For tests: puts another service in place and gives the one it replaced.
std::unique_ptr<CadenceService> replaceCadenceService(std::unique_ptr<CadenceService> service);

}  // namespace lumora

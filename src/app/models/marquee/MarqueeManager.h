// The notices that scroll across the home screen, and their fetching from the player server.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/ServerCall.h"
#include "base/Scheduler.h"

namespace lumora {

/// A row of MarqueeRealConfig: the form of a notice that the game makes itself.
struct ClientMarqueeRow {
  int id = 0;
  std::string format;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("format", self.format);
  }
};

struct MarqueeAdded {
  /// As they were given.
  std::vector<std::string> data;
};

/// Notices may be waiting.
inline constexpr Event<Answer<>> EVENT_RESPONSE_MARQUEE_INFO{"responseMarqueeInfo"};
inline constexpr Event<MarqueeAdded> EVENT_ON_SET_MARQUEE_INFO{"onSetMarqueeInfo"};

class MarqueeManager : public ManagerBase {
 public:
  using Notices = std::deque<std::string>;
  using ClientRows = std::map<int, ClientMarqueeRow>;

  /// From now on, fetches every five minutes while nothing is waiting.
  void init() override;

  /// Refuses while a request is on its way.
  bool requestMarqueeInfo();
  void getMarqueeInfo() { requestMarqueeInfo(); }

  /// Takes up to three notices, the system's first, as one rich text. Each keeps its mark-up to itself.
  std::optional<std::string> getMessage();
  size_t getMessageCount() const { return cashouts_.size() + system_.size() + client_.size(); }

  /// Cash-out entries, each "name|level|yuan".
  void addInfo(const std::vector<std::string>& entries);
  /// The same, announced like a reply.
  void updateMarqueeInfo(const std::vector<std::string>& entries);
  void addSysInfo(const std::vector<std::string>& texts);
  /// These count as waiting but are never shown; one expires each minute.
  void addClientInfo(const std::vector<std::string>& texts);
  void addRealItemMergeInfo() { addClientInfo({"客户端消息"}); }

  const Notices& getContentArr() const { return cashouts_; }
  const Notices& getSysContentArr() const { return system_; }
  const Notices& getClientContentArr() const { return client_; }

  /// Read from the tables on first need.
  const ClientRows& getMarqueeRealConfigDict();
  void setMarqueeRealConfigDict(ClientRows rows) { clientRows_ = std::move(rows); }
  /// Null for an id without a row.
  const ClientMarqueeRow* getClientMarqueeInfoById(int id);

 private:
  void tick();
  void expireClientMessage();

  Notices cashouts_;
  Notices system_;
  Notices client_;
  std::optional<ClientRows> clientRows_;
  Timer expiryTimer_;
  SingleCall fetch_;
};

}  // namespace lumora

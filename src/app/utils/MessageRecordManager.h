// The chat history of a player, in one save file for each conversation partner.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/GameState.h"

namespace lumora {

struct MessageRecord {
  int64_t msgId = 0;
  int64_t time = 0;
  int sendStatus = 0;

  static void fields(auto& self, auto&& field) {
    field("msgId", self.msgId);
    field("time", self.time);
    field("sendStatus", self.sendStatus);
  }
};

class MessageRecordManager {
 public:
  /// Oldest first. Whoever changes a record in place asks for the save.
  std::vector<MessageRecord>& getMessageRecordByUid(int64_t uid, int64_t partner);
  void addMessageRecordByUid(int64_t uid, int64_t partner, const MessageRecord& record);
  /// Forgets the whole conversation.
  void delMessageRecordByUid(int64_t uid, int64_t partner);
  void delaySaveRecordBuyUid(int64_t uid, int64_t partner);

 private:
  struct Conversation {
    explicit Conversation(const std::string& key);

    GameState file;
    std::vector<MessageRecord> records;
  };

  Conversation& conversation(int64_t uid, int64_t partner);

  std::map<std::string, Conversation> conversations_;
};

}  // namespace lumora

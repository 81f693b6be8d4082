/*
 * Reads a conversation from its file on first use, keeps it in memory in order of time, and saves
 * it with a delay after a change. Each public method reaches its records through conversation(),
 * so edits and saves work on the same object.
 */
#include "app/utils/MessageRecordManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/utils/GameStateConfig.h"
#include "base/JsonFields.h"

namespace lumora {

MessageRecordManager::Conversation::Conversation(const std::string& key)
    : file(saveFileNamed(fmt::format("lm_msg{}.data", key))) {
  if (file.exists()) readJson(file.load().value_or(nullptr), records);
}

std::vector<MessageRecord>& MessageRecordManager::getMessageRecordByUid(int64_t uid, int64_t partner) {
  return conversation(uid, partner).records;
}

void MessageRecordManager::addMessageRecordByUid(int64_t uid, int64_t partner, const MessageRecord& record) {
  std::vector<MessageRecord>& records = getMessageRecordByUid(uid, partner);
  // The upper bound puts a record behind those of the same time: with 10, 20, 20, 30 stored,
  // another 20 goes just before the 30. This holds only while the list stays sorted.
  records.insert(std::ranges::upper_bound(records, record.time, {}, &MessageRecord::time), record);
  delaySaveRecordBuyUid(uid, partner);
}

void MessageRecordManager::delMessageRecordByUid(int64_t uid, int64_t partner) {
  getMessageRecordByUid(uid, partner).clear();
  delaySaveRecordBuyUid(uid, partner);
}

void MessageRecordManager::delaySaveRecordBuyUid(int64_t uid, int64_t partner) {
  Conversation& changed = conversation(uid, partner);
  // The reference stays valid because a std::map doesn't move its elements and none is erased
  // here. The records are converted when the callback runs, so it sees their state at that moment.
  changed.file.delaySave([&changed] { return toJson(changed.records); });
}

MessageRecordManager::Conversation& MessageRecordManager::conversation(int64_t uid, int64_t partner) {
  const std::string key = fmt::format("{}_{}", uid, partner);
  // Builds the conversation, and so reads its file, only for a new key. The order of the ids
  // counts: "7_12" and "12_7" are different conversations.
  return conversations_.try_emplace(key, key).first->second;
}

}  // namespace lumora

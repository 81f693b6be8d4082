// The order in which calls to a server went, so that a record read now can tell whether it was asked before a claim
// came back, and so knows nothing of it.
#pragma once

#include <cstdint>
#include <optional>

namespace lumora {

/// The number of the call that went last. Calls are numbered in the order they go, and the numbers only grow, also
/// across a restart of the game in one process: a reply's number then tells which calls went before it was asked.
uint64_t lastCallNumber();
/// While a reply's handler runs, the number of the call that it answers; none outside any handler.
std::optional<uint64_t> callBeingAnswered();

/// Another player's store is about to be read: every call that went so far was asked for the earlier player.
void beginAnotherPlayer();
/// Whether the reply being read answers a call that went for an earlier player: what it tells is theirs, and sets
/// nothing of the player who has logged in since. Outside any reply, no.
bool answersAnEarlierPlayer();

/// When a claim last came back (answered, or its reply lost), so that a record asked before that, which may have been
/// read before the server had the claim, is known to say nothing of it: neither settle a doubt of it nor undo what its
/// answer changed.
class AnswerMark {
 public:
  /// A mark of now.
  static AnswerMark now() {
    AnswerMark mark;
    mark.answered();
    return mark;
  }
  /// The claim's answer, or the loss of it, is being read now.
  void answered() { at_ = lastCallNumber(); }
  /// Whether the record being read was asked before the claim last came back. Without a mark, or outside a reply, no.
  bool olderThanAnswer() const {
    const std::optional<uint64_t> asked = callBeingAnswered();
    return at_ && asked && *asked <= *at_;
  }

 private:
  std::optional<uint64_t> at_;
};

}  // namespace lumora

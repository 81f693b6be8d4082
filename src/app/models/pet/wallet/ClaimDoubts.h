// The claims that the server pays whose reply never came, so that a retry neither pays twice nor is lost.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/pet/PetPart.h"

namespace lumora {

/// What the player is told when a retry finds that the earlier send was paid.
inline constexpr std::string_view kEarlierClaimPaidText = "上次联网请求成功了！";

/// Names one claim: its method, and the box, day, slot or task that it claims for (0 when it needs none).
struct ClaimKey {
  std::string method;
  int64_t id = 0;

  bool operator==(const ClaimKey&) const = default;

  static void fields(auto& self, auto&& field) {
    field("method", self.method);
    field("id", self.id);
  }
};

/// A claim whose reply is lost is in doubt: the server may have paid it. While it is, the game sends the same claim
/// again without a new video, and the server's "done already" to that retry means that the earlier send went
/// through. The same answer to a claim that was not in doubt is the server's plain refusal.
class ClaimDoubts : public PetPart {
 public:
  /// What `settle` made of an answer.
  enum class Outcome {
    /// The claim is in doubt now, or still.
    kInDoubt,
    /// An earlier send went through: the player has been told, and the balances are on their way.
    kPaidEarlier,
    /// The answer stands as it is.
    kAnswered,
  };

  using PetPart::PetPart;
  void load();

  bool inDoubt(const ClaimKey& key) const;
  /// The id of a claim of that method that is in doubt.
  std::optional<int64_t> idInDoubt(std::string_view method) const;
  /// Reads the answer to a claim. `doneCodes` are the server's words for "claimed already".
  Outcome settle(const ClaimKey& key, int code, std::initializer_list<int> doneCodes);
  /// The claim in doubt among those that are one claim whichever of `methods` sends it, such as a tier's cash-out to
  /// either wallet; else `key`, which is one of them.
  ClaimKey sameClaim(std::span<const std::string_view> methods, ClaimKey key) const;
  /// A record of the server's shows the claim done, or never made: either way nothing is in doubt any more.
  void forget(const ClaimKey& key);
  /// Reads a record of the server's that shows whether the claim is `done`. Whether it was in doubt and is done,
  /// which means an earlier send went through: the player has been told, and the balances are on their way.
  bool recordShows(const ClaimKey& key, bool done);
  /// The server's record of an activity shows every claim of that method as it stands.
  void forgetAll(std::string_view method);

 private:
  void save();
  void paidEarlier();

  /// Mirrors the saved list: a doubt outlives a kill.
  std::vector<ClaimKey> keys_;
};

}  // namespace lumora

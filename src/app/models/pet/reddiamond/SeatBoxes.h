// The red-diamond boxes on the seats. They are made on the phone, so the server must accept each before it opens.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "app/models/ServerCall.h"
#include "app/models/pet/PetData.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "base/Json.h"

namespace lumora {

struct RefineBoxRow;

struct BoxReward : Reward {
  /// The box's seat; 0 when it is no longer on the farm.
  int seatId = 0;
};

inline constexpr Event<Answer<>> EVENT_RESPONSE_GOT_RD_DP_BOX{"responseGotRdDpBox"};
inline constexpr Event<Answer<BoxReward>> EVENT_RESPONSE_REC_RD_DP_BOX_RW{"responseRecRdDpBoxRw"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_GOT_RD_LH_BOX{"responseGotRdLhBox"};
inline constexpr Event<Answer<BoxReward>> EVENT_RESPONSE_REC_RD_LH_BOX_RW{"responseRecRdLhBoxRw"};

/// "Dp" is the sky-drop box, and "Lh" the refine box that two pets of the highest level merge into.
class SeatBoxes : public PetPart {
 public:
  /// The answer to opening a box that the server does not know.
  static constexpr int kUnknownBox = 94;

  explicit SeatBoxes(PetManager& pets);

  const RefineBoxRow* getLHBoxData(int quality) const;
  int drawRefineQuality() const;
  /// Turns a record into a box; quality 0 is the sky-drop box.
  void makeBox(PetData& record, int quality, BoxSyncFlag flag) const;

  /// These two report a box that is unreported, and ignore any other.
  void requestGotRdDpBox(PetData& box);
  void requestGotRdLhBox(PetData& box);

  SendResult requestRecRdDpBoxRw(const PetData& box);
  SendResult requestRecRdLhBoxRw(const PetData& box);
  /// From the claim of a watched video until its reply: the box may not be offered for another video meanwhile.
  bool isOpening(PetId id) const { return opening_.contains(id); }

  /// Reads the answer to the balances, by its code: a box in doubt is paid if the balance has risen since its claim
  /// went. The ledger calls it before anything else hears of the balances: a box's retry is paid as the next box of
  /// its kind, so a rise that may be its own is its own before a prize that waits for the balances takes it.
  void settleByBalance(int code);
  /// Whether a box's claim is on its way, or a box in doubt waits for balances that may show it paid. Until they come,
  /// a rise is that box's, and a claim whose amount the game does not know as it goes (the red-diamond box, the wheel,
  /// the newcomer's packet, the fund) must not go: its rise would be taken for the box's, or its price would void the
  /// box's figure and a retry open another box of the kind. Refused then, and the player told; the balances are asked,
  /// which end the wait. A box that waits for `claim` itself, in doubt since before it, does not hold it: the claim's
  /// own retry settles it. The boxes wait for those claims in turn (`waitForTheUnknownAmounts`).
  SendResult waitForTheBoxes(const ClaimKey& claim);
  /// The same, without a word: whether `claim` must wait for the boxes.
  bool boxesWaitFor(const ClaimKey& claim) const;
  /// A claim that may end without its outcome known, such as a day's task, has been answered: the boxes held behind it
  /// go, or wait on for the balances.
  void claimAnswered() { sendHeld(std::nullopt); }
  /// Whether a claim of that method is of a known amount whose doubt can end without its outcome known: it waits for
  /// the boxes, and holds a box's claim until the balances tell of it.
  static bool endsUnknown(std::string_view method);
  /// Asks what settles each of `claims` in doubt (`kWhatSettles`): its record, or its own send again where no screen
  /// offers it. One ask serves every claim that it settles, and a record already on its way is not asked again.
  void askWhatSettles(const std::vector<ClaimKey>& claims);

 private:
  struct Opening;
  static const Opening kSkyDrop;
  static const Opening kRefine;

  /// A box whose claim is in doubt. The server opens boxes by kind, not by id, so that the claim sent again would
  /// open another of the kind if this one was paid: the red-diamond balance, which only a paid box raises above what
  /// the claim recorded as it went, tells first.
  struct Doubt {
    const Opening* kind;
    Json params;
    /// Sent again once the balance shows it unpaid.
    bool retrying = false;
    /// Held while no balance is known: the player has been told that the balances failed.
    bool told = false;
  };

  static const Opening* kindOf(std::string_view method);
  /// The mirror of `waitForTheBoxes`: while a claim whose amount the game does not know is on its way or in doubt, a
  /// rise of the balances may be its, and its price may void the figure that a box records, so no box's claim goes.
  /// Refused, and the player told; what ends that claim's doubt is asked: its record, or its own send again where no
  /// dialog offers it.
  SendResult waitForTheUnknownAmounts();
  /// Whether no figure recorded now could judge a box: the red-diamond balance is unknown, as before the start's
  /// balances have come, or a claim that may end without its outcome known (a day's task, the draw, its doubling, a
  /// sign activity's reward) is on its way, or in doubt and not yet told of by the balances. Without a figure a box in
  /// doubt would be sent again blind, and open the next of its kind if it was paid; a figure that did not hold such a
  /// claim could not tell the box's prize from that claim's payment once its doubt ended unknown. The box's claim is
  /// held until the balances that tell of it have come.
  bool noFigureYet() const;
  /// `boxesWaitFor` without the held boxes: another box's claim on its way, or a box in doubt that does not wait for
  /// `claim`.
  bool boxesOnTheirWayOrInDoubt(const ClaimKey& claim) const;
  /// Whether one of those claims is on its way: its answer, or the balances that its loss asks, come next.
  bool endingUnknownOnItsWay() const;
  /// The claims in doubt that `box` waits for, for the balance to tell what it paid (`ClaimDoubts::waitsFor`).
  std::vector<ClaimKey> awaitedBy(const ClaimKey& box) const;
  /// The boxes in doubt whose balance the balances are to read: those of this run's claims, and those found on disk.
  std::vector<ClaimKey> judgedByBalance() const;
  /// Balances asked since its answer show the box unpaid: nothing is in doubt, and its video pays for its next send.
  void notMade(const ClaimKey& key);
  /// Sends the claims held while another box waited for the balances or was on its way, once none does; else answers
  /// them as the balances were answered, or, without balances, holds them still.
  void sendHeld(std::optional<int> code);
  SendResult claim(PetId id, Json params, const Opening& kind);
  SendResult open(PetId id, Json params, const Opening& kind);
  SendResult send(PetId id, Json params, const Opening& kind);
  void opened(PetId id, const Opening& kind, int code, Items items);
  PetPtr findBox(PetId id) const;
  void setFlag(PetId id, BoxSyncFlag flag);

  std::set<PetId> opening_;
  std::map<PetId, Doubt> doubts_;
  /// The boxes whose claim has gone and not come back.
  std::set<PetId> onTheWay_;
  /// The boxes claimed while another waited for the balances, or before any figure could judge them: they go once the
  /// balances have come, and the claims whose amount the game does not know wait for them meanwhile.
  std::map<PetId, Doubt> held_;
  /// The boxes whose doubt the balances ended as unpaid: a refusal of their next claim keeps the video watched.
  std::set<PetId> unpaidVideos_;
  /// The records asked by `askWhatSettles` that have not come back.
  std::set<std::string_view> asking_;
};

}  // namespace lumora

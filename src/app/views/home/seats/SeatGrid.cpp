/*
 * Lays out the yard's seats in rows of four and keeps seat nodes, lock pictures and pet records
 * matched by seat number. The build step comes first, because the later ones work on the seats it
 * creates. A refill empties the seats, sets the locks and then hands records to the empty, open
 * seats that carry their numbers. The seat list stays sorted by number through each exchange, and
 * lookups by index depend on that order.
 */
#include "app/views/home/seats/SeatGrid.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/seats/PetActions.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

static_assert(SeatGrid::kSeatCount == Roster::kMaxSeats);

constexpr int kColumns = 4;
// Seats 1 to 8 get pit picture 1, seats 9 to 16 picture 2, and seats 17 to 20 picture 3.
constexpr int kSeatsPerPitStyle = 2 * kColumns;
constexpr float kPitch = 168;
constexpr Vec2 kPitOffset{0, -32};
constexpr double kExchangeSeconds = 0.1;

}  // namespace

void SeatGrid::build() {
  Node& yard = node("pnlRest");
  // The marker gives the place of seat 1, so its position is read before it is removed.
  firstPlace_ = node("nodeStart").position();
  node("nodeStart").removeFromParent();

  for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
    const Vec2 pit = placeOf(seatId) + kPitOffset;
    yard.add<Sprite>(fmt::format("#public_keng_{}.png", 1 + (seatId - 1) / kSeatsPerPitStyle))->setPosition(pit);
  }
  for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
    Node* lock = yard.add<Sprite>("#home_lock_keng.png");
    lock->setAnchorPoint({0.5, 0.25});
    lock->setPosition(placeOf(seatId) + kPitOffset);
    locks_.emplace_back(lock);

    PetNormalNode* seat = yard.addChild(newNormalPet(), 1);
    seat->setPosition(placeOf(seatId));
    seat->setSeatId(seatId);
    seats_.push_back(seat);
  }
}

std::unique_ptr<PetNormalNode> SeatGrid::newNormalPet(PetPtr pet) const {
  auto seat = create<PetNormalNode>(FarmOwner::kPlayer, std::move(pet));
  seat->setTarget(&farm_.petActions());
  return seat;
}

Vec2 SeatGrid::placeOf(int seatId) const {
  // Seat 6 has column 1 and row 1, so it stands 168 to the right of seat 1 and 168 below it.
  return firstPlace_ + Vec2((seatId - 1) % kColumns, -((seatId - 1) / kColumns)) * kPitch;
}

void SeatGrid::refill() {
  // Seats must be empty first, since getPetDataNode finds no seat that still shows something. The
  // locks come before the records because locked seats are skipped.
  for (PetNormalNode* seat : seats_) seat->resetData();
  reloadLocks();
  showUnseenRecords();
}

void SeatGrid::showUnseenRecords() {
  for (const PetPtr& record : pets().roster().getPetDatas()) {
    PetNormalNode* seat = getPetDataNode(*record);
    if (seat && !seat->getLock()) seat->resetData(record, true);
  }
}

void SeatGrid::redraw(const PetPtr& pet) {
  // Compares addresses, not contents: an equal copy of the record redraws nothing.
  for (PetNormalNode* seat : holding([&pet](const PetData& record) { return &record == pet.get(); })) {
    seat->resetData(pet, true);
  }
}

void SeatGrid::reloadLocks() {
  const int openSeats = pets().roster().getMaxSeatCount();
  // Lock pictures never move, so the shared index pairs a lock with its seat only while seats_ is
  // sorted by number.
  for (size_t index = 0; index < seats_.size(); ++index) {
    const bool locked = seats_[index]->getSeatId() > openSeats;
    seats_[index]->setLock(locked);
    locks_[index]->setVisible(locked);
  }
}

void SeatGrid::exchange(PetNormalNode& a, PetNormalNode& b) {
  // Only the nodes' numbers change here; the records keep their `seatId`, which the caller has to
  // bring into line.
  const int placeOfA = a.getSeatId();
  a.setSeatId(b.getSeatId());
  b.setSeatId(placeOfA);
  std::ranges::sort(seats_, {}, &PetNormalNode::getSeatId);
  for (PetNormalNode* seat : {&a, &b}) {
    // A slide still running from an earlier exchange would compete with the new one for the
    // position.
    seat->stopAllActions();
    seat->runAction(act::moveTo(kExchangeSeconds, placeOf(seat->getSeatId())));
  }
}

void SeatGrid::checkPetSeat() const {
  for (const PetNormalNode* seat : seats_) {
    const auto records = std::ranges::count(pets().roster().records(), seat->getSeatId(), &PetData::seatId);
    if (records > 1) return showToast("一个坑有多个宠物！！！！");
    if (records > 0 && seat->getLock()) return showToast("宠物占位错误！");
  }
}

SeatGrid::Seats SeatGrid::holding(const std::function<bool(const PetData&)>& fits) const {
  Seats found = seats_;
  std::erase_if(found,
                [&fits](const PetNormalNode* seat) { return !seat->getPetData() || !fits(*seat->getPetData()); });
  return found;
}

PetNormalNode* SeatGrid::firstThat(const std::function<bool(const PetNormalNode&)>& fits) const {
  const auto found = std::ranges::find_if(seats_, [&fits](const PetNormalNode* seat) { return fits(*seat); });
  return found == seats_.end() ? nullptr : *found;
}

PetNormalNode* SeatGrid::getPetNodeWithWorldPoint(Vec2 point) const {
  return firstThat([point](const PetNormalNode& seat) { return !seat.getLock() && seat.containsWorldPoint(point); });
}

PetNormalNode* SeatGrid::getEmptySeatNode() const {
  return firstThat([](const PetNormalNode& seat) { return !seat.getLock() && !seat.getPetData(); });
}

PetNormalNode* SeatGrid::getPetDataNode(const PetData& record) const {
  // Locks are not tested here, so the caller checks the lock itself.
  return firstThat(
      [&record](const PetNormalNode& seat) { return seat.getSeatId() == record.seatId && !seat.getPetData(); });
}

}  // namespace lumora

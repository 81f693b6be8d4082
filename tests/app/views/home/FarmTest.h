// A fixture that plays on the farm with real touches.
#pragma once

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/configs/rows/MessageRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/controllers/HomeController.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/seats/SeatGrid.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/JsonFields.h"
#include "base/Text.h"
#include "engine/widget/EditBox.h"
#include "support/DialogTest.h"

namespace lumora {

class FarmTest : public DialogTest {
 protected:
  /// A record of the save; those without a seat get the next in turn.
  static PetData pet(int level, PetState state = PetState::kNormal) {
    return {.type = 2,
            .level = level,
            .picId = picIdOfLevel(level).value_or(kFirstBeastPicId),
            .state = state,
            .property = Trait::kHammer};
  }
  static PetData hunter(int level, int posId = 6) {
    PetData record = pet(level);
    record.action = PetAction::kWalk;
    record.posId = posId;
    return record;
  }
  static PetData egg(int level) {
    PetData record = pet(level, PetState::kHatching);
    record.hatchEndTime = 4e9;
    return record;
  }
  static PetData box() { return pet(1, PetState::kBox); }

  static Json fixture(std::string_view name) {
    return Json::parse(readFile(sourceDirectory() / "tests/drive/farms" / name).value()).value();
  }

  /// The save of a player who is past every guide.
  static Json saveWith(std::vector<PetData> records) {
    Json save = fixture("mid.json");
    PetList list;
    for (PetData& record : records) {
      record.id = std::ssize(list) + 1;
      if (record.seatId == 0) record.seatId = static_cast<int>(record.id);
      list.push_back(std::make_shared<PetData>(record));
    }
    save.set("mypetdatas", toJson(list));
    save.set("kLastPetId", std::ssize(list));
    return save;
  }

  /// Arrives on the farm, and closes what has opened by itself.
  drive::Driver& play(Json save, drive::Driver::Options options = {}) {
    options.farm = std::move(save);
    start(std::move(options)).until("HomeFrameLayer");
    closeDialogs();
    return driver();
  }
  drive::Driver& playWith(std::vector<PetData> records) { return play(saveWith(std::move(records))); }

  /// Taps an entry of the farm's side menu, unfolding the menu where the entry lies folded away.
  void openFromMenu(std::string_view entry) {
    if (driver().node(entry).worldBox().center().x < 0) press("btnMenu");
    press(entry);
  }

  /// Types over what the field holds.
  void fill(std::string_view field, std::string_view text) {
    driver().node<EditBox>(field).setText("");
    press(field);
    driver().type(text);
  }

  void closeDialogs() {
    for (int tries = 0; tries < 10 && dialogCount() > 0; ++tries) {
      alertRoot().getAlertArr().back()->close();
      driver().frame();
    }
  }

  static size_t dialogCount() { return currentController().getAlertCount(); }
  static PetManager& pets() { return gMgr->getPetManager(); }
  static HomeMainLayer& farm() { return dynamic_cast<HomeController&>(currentController()).farm(); }
  static std::string seat(int seatId) { return fmt::format("seat{}", seatId); }
  static const PetPtr& on(int seatId) { return farm().seats().at(seatId).getPetData(); }

  /// What the first eight seats show: "5 - egg box 3* - - -", with a star for a pet at work.
  static std::string yard() {
    std::vector<std::string> shown;
    for (int seatId = 1; seatId <= 8; ++seatId) {
      const PetPtr& record = on(seatId);
      if (record) {
        EXPECT_EQ(record->seatId, seatId);
      }
      shown.push_back(!record           ? "-"
                      : record->isBox() ? "box"
                      : record->isPet() ? std::to_string(record->level) + (record->isWorking() ? "*" : "")
                                        : "egg");
    }
    return join(shown, " ");
  }

  bool showsToast(ToastId id) { return driver().shows("ToastRootLayer/text=" + gTables->toasts().at(id).content); }
  bool showsBubble(int id) { return driver().node(fmt::format("nodeGuide{}", id)).opacity() > 0; }
};

}  // namespace lumora

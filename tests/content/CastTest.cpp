// The pets and the farm's characters, as the engine loads them from the built pack.
#include "app/configs/Tables.h"
#include "app/configs/rows/PetRows.h"
#include "app/utils/ResourceNames.h"
#include "engine/anim/Rig.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/ResourceReader.h"
#include "support/EngineTest.h"

namespace lumora {
namespace {

// Holds what one pet must have to be shown and to fight. A missing rig or clip throws out of
// expectComplete and ends the whole test, while a failed expectation lets the remaining pets be
// checked.
class CastTest : public EngineTest {
 protected:
  /// Throws when the rig or the clip is missing.
  static const Clip& clip(const std::string& rigName, const std::string& name) {
    const auto rig = ResourceCache::current().load<Rig>("rig", "spines/" + rigName + ".json");
    // A rig that did not load counts as a missing clip, so both cases reach the throw below.
    const Clip* found = rig ? rig->clip(name) : nullptr;
    if (!found) throw std::runtime_error(rigName + " has no clip " + name);
    return *found;
  }

  static void expectComplete(const PetSpecies& pet, int picId) {
    SCOPED_TRACE(fmt::format("{} ({})", pet.name, picId));
    EXPECT_TRUE(ResourceCache::current().image("#" + getPetIcon(pet.type, picId)));
    const ImagePtr picture = ResourceCache::current().image("#" + getPetName(pet.type, picId));
    // Stops this pet alone, since the lines below read through the pointer.
    ASSERT_TRUE(picture);
    const Rect& drawn = picture->painted;
    // Three sides need a free margin. The fourth, drawn.y, is not compared, so a picture may touch
    // that edge.
    EXPECT_TRUE(drawn.x > 0 && drawn.right() < picture->size.width && drawn.top() < picture->size.height)
        << "the picture is cut off at its edge";

    const std::string rig = getSpineName(pet.type, picId);
    for (const char* name : {"idle", "walk", "hurt", "dead"}) {
      EXPECT_FALSE(clip(rig, name).curves.empty()) << name;
      // An event in one of these clips would fail here; the strikes below are the clips that must
      // raise one.
      EXPECT_TRUE(clip(rig, name).events.empty()) << name;
    }
    // A strike without its hit hangs the battle, and one with two deals double.
    constexpr int kAttacks = 3;
    // Keeps action within the strikes checked below, as the loop tries all three whatever the row
    // says.
    EXPECT_LE(pet.action, kAttacks);
    for (int attack = 1; attack <= kAttacks; ++attack) {
      // ElementsAre with a single matcher asks for exactly one event, so none, two or one of
      // another name fails.
      EXPECT_THAT(clip(rig, fmt::format("attack{}", attack)).events,
                  testing::ElementsAre(testing::Field(&Clip::Event::name, "hit")));
    }
  }
};

TEST_F(CastTest, EveryPetHasItsPictureIconAndRig) {
  const GameTables tables;
  for (const PetRow& pet : tables.pets()) {
    // A level that yields no picture id is passed over; the guide pets below carry their id in the
    // row.
    if (const auto picId = picIdOfLevel(pet.level)) expectComplete(pet, *picId);
  }
  for (const GuidePetRow& beast : tables.guidePets()) expectComplete(beast, beast.picId);
}

TEST_F(CastTest, APictureIdIsTakenAsItIsExactlyWhenItsPictureIsDrawn) {
  constexpr int kPetType = 2;
  const GameTables tables;
  // The loop below tries picture ids for this one type only, which is enough just as long as every
  // row has it. A row of another type stops the test here.
  ASSERT_TRUE(std::ranges::all_of(tables.pets(), [](const PetRow& pet) { return pet.type == kPetType; }));
  // Starts below zero and ends one past the last id, so that ids outside the range are compared
  // too. Equality catches both a picture without an id and an id without a picture.
  for (int picId = -1; picId <= kLastBeastPicId + 1; ++picId) {
    EXPECT_EQ(hasPetPicture(picId), ResourceCache::current().hasImage("#" + getPetName(kPetType, picId))) << picId;
  }
}

TEST_F(CastTest, CharactersHaveTheClipsThatTheScreensPlay) {
  const std::map<std::string, std::vector<std::string>> wanted{
      {"spine_siyangyuan", {"weishitan", "idle", "weishi", "ui_idle"}},
      {"spine_cangguanyuan", {"idle", "dasuanpan", "mohuzi", "zhayan", "zhuantou"}},
      {"spine_maomi", {"wuhongdian1", "wuhongdian2", "chuxian", "chuxian_idle", "xiaoshi", "xiaoshi_idle"}},
      {"spine_baoxiang", {"newAnimation"}},
      {"spine_qingwa", {"chushui", "idle", "jump", "rushui"}},
      {"spine_hehua", {"kaihua", "idle", "xiaoshi"}},
      {"spine_dishu", {"chuxian", "idle", "xiaoshi"}},
      {"spine_xiaozhu", {"walk"}},
      {"spine_dizhu", {"idle"}}};
  for (const auto& [rig, names] : wanted) {
    // A missing clip throws and ends the test at once, while a clip without curves is reported and
    // the rest are still tried.
    for (const std::string& name : names) EXPECT_FALSE(clip(rig, name).curves.empty()) << rig << " " << name;
  }
}

TEST_F(CastTest, TheElementGuessHasEveryPhaseOfEveryElement) {
  for (const int element : {1, 2, 3}) {
    for (const int side : {11, 12, 21, 22}) {
      // Names are put together as side, element, phase, such as "11_1_3". Phase 2 is left out here
      // because it is looked up below, for side 21 alone.
      for (const int phase : {1, 3, 4, 5}) {
        EXPECT_FALSE(clip("spine_caiquan", fmt::format("{}_{}_{}", side, element, phase)).curves.empty());
      }
    }
    // The cards change their element 0.7 s into this clip, and its end drops whatever is still pending.
    EXPECT_GT(clip("spine_caiquan", fmt::format("21_{}_2", element)).duration, 0.7);
  }
}

}  // namespace
}  // namespace lumora

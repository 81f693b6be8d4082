/*
 * Builds resource names from ids, from a server's picture names and from the platform's audio
 * suffix. It only puts texts together: whether a resource of that name exists is not checked. The
 * two picture functions share addressOf(), and both sound functions take their suffix from
 * kAudioFileSuffix().
 */
#include "app/utils/ResourceNames.h"

#include <fmt/format.h>

#include "app/configs/ItemIcons.h"
#include "app/utils/AppMiddleManager.h"
#include "common/LaunchState.h"

namespace lumora {
namespace {

std::string addressOf(std::string_view name, std::string_view fallback, std::string folder) {
  // The fallback goes through the same test as a name. If it is empty too, the result is empty
  // rather than a bare folder.
  if (name.empty()) name = fallback;
  return name.empty() || name.starts_with("http") ? std::string(name) : folder.append(name);
}

}  // namespace

// The picture id is padded to two digits, the type is not; an id of 123 keeps all three.
std::string getSpineName(int type, int picId) { return fmt::format("spine_pet_{}_{:02}", type, picId); }

std::string getSpineFile(int type, int picId) { return fmt::format("spines/{}.json", getSpineName(type, picId)); }

std::string getPetName(int type, int picId) { return fmt::format("pet_{}_{:02}.png", type, picId); }

std::string getPetIcon(int type, int picId) { return fmt::format("pet_icon_{}_{:02}.png", type, picId); }

std::string getItemIcon(ItemId id) {
  switch (id) {
    case ItemId::kGold:
      return "public_gold_mid.png";
    case ItemId::kDiamond:
      return "public_diamond_mid.png";
    case ItemId::kRedDiamond:
      return "public_hongzuan_mid.png";
    case ItemId::kTrialCoin:
      return "public_slgold_mid.png";
    default:
      // Any other item gets this picture, so the result is never empty.
      return "public_empty.png";
  }
}

std::string NetImageUrl(std::string_view name, std::string_view fallback) {
  return addressOf(name, fallback, std::string(kItemIconFolder));
}

std::string NetHeadImageUrl(std::string_view name, std::string_view fallback) {
  return addressOf(name, fallback, hostSetting("headImageHost") + "/vurn/res/");
}

std::string kAudioFileSuffix() { return gAppMiddleMgr->getAudioFileSuffix(); }

std::string soundFile(std::string_view name) { return fmt::format("sound/{}.{}", name, kAudioFileSuffix()); }

std::string musicFile(std::string_view name) { return fmt::format("back_music/{}.{}", name, kAudioFileSuffix()); }

}  // namespace lumora

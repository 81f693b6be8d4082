// The names of the pictures, skeletons and sounds that go with a pet, an item or a server's picture name.
#pragma once

#include <string>
#include <string_view>

#include "app/configs/Item.h"

namespace lumora {

/// "spine_pet_3_07", "pet_3_07.png" and "pet_icon_3_07.png".
std::string getSpineName(int type, int picId);
/// The rig's file: "spines/spine_pet_3_07.json".
std::string getSpineFile(int type, int picId);
std::string getPetName(int type, int picId);
std::string getPetIcon(int type, int picId);

std::string getItemIcon(ItemId id);

/// An address stays as it is; a bare name is one of the packaged icons. An empty name gives way to the fallback.
std::string NetImageUrl(std::string_view name, std::string_view fallback = {});
/// Likewise, but a bare name lies on the head-picture server.
std::string NetHeadImageUrl(std::string_view name, std::string_view fallback = {});

/// "mp3", or "ogg" on Android.
std::string kAudioFileSuffix();
/// soundFile("click") is "sound/click.mp3", musicFile("hall") is "back_music/hall.mp3".
std::string soundFile(std::string_view name);
std::string musicFile(std::string_view name);

}  // namespace lumora

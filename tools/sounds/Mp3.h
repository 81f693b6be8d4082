// MP3 encoding of synthesised sound.
#pragma once

#include <string>

#include "sounds/Synth.h"

namespace lumora::assets {

/// The bytes of an MP3 file. Its header records the encoder's padding, so that a player loops it without a gap.
std::string encodeMp3(const Channels& channels);

}  // namespace lumora::assets

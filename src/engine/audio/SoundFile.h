// Reads a sound file as far as the decoder must to play it to the end, without a sound card: an update's sounds are
// checked before they are put in place, on machines that may have none.
#pragma once

#include <string_view>

namespace lumora {

/// MP3 is read frame by frame to its end, as the decoder reads it: from the first frame, past the tags and whatever
/// else stands before it, to the tags after, also those read from their footers; a short last frame plays. One that
/// holds fewer frames than its encoder's summary names was cut. At the free bit rate, the frames are as long as the
/// first two lie apart. Ogg must open with its page mark. Throws a ResourceError that names the file when it would not
/// play whole.
void checkSoundFile(std::string_view file, std::string_view bytes);

}  // namespace lumora

// The first step of every start: the design resolution, the search paths and the hot update's version gate.
#pragma once

namespace lumora::launch {

/// Keeps an installed hot update only when it was made for this application version and is newer than the packaged
/// resources; otherwise its folder is deleted. That is how a store update or a broken install falls back.
void boot();

}  // namespace lumora::launch

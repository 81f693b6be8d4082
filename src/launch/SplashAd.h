// Chooses the advertisement that covers a start.
#pragma once

namespace lumora::launch {

/// Each usable row of the channel document plays up to its limit, the largest limit first; then the round begins anew.
void showSplashAd();

}  // namespace lumora::launch

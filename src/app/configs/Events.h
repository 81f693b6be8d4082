// The game's named events that carry nothing. One with a payload is declared beside that payload, where it is sent.
#pragma once

#include "base/Event.h"

namespace lumora {

/// A scene has started on a new day.
inline constexpr Event<> EVENT_CHANGE_DAY{"kDidChangeDay"};
/// The game has gone into the background.
inline constexpr Event<> EVENT_PAUSE_TABLE_SEAT{"didPauseTableSeat"};
/// The wait for a reconnection has run out.
inline constexpr Event<> EVENT_RECONNECT_TIMEOUT{"reconnectTimeout"};
/// The last open dialog has closed.
inline constexpr Event<> EVENT_UI_CLOSE_ALL_ALERT{"didCloseAllAlert"};

}  // namespace lumora

// The few services of the game that a mini-game may use.
#pragma once

#include "app/models/st/STManager.h"
#include "app/network/socket/SocketClient.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AudioManager.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace lumora::MiniGameCommon {

inline void audioPreloadEffect(const std::string& file) { gAudioMgr->preloadEffect(file); }
inline auto audioPlayEffect(const std::string& file, bool loop = false) { return gAudioMgr->playEffect(file, loop); }
inline void audioStopEffect(AudioManager::Handle handle) { gAudioMgr->stopEffect(handle); }
inline void statisticsAddEvent(int id, const std::string& label) { gZySTMgr->addEvent(id, label); }
inline void uiCommonAddToast(std::string text) { showToast(std::move(text)); }
inline std::unique_ptr<Node> uiCommonGetCsbView(std::string_view name) { return getCcsViewByName(name); }

inline std::unique_ptr<TableView> displayNewTableView(Size size, TableView::Source source) {
  return create<TableView>(size, std::move(source));
}
inline std::unique_ptr<Label> displayNewZyLable(std::string text, const TextStyle& style = {}) {
  return create<Label>(std::move(text), style);
}
/// Adds the messages of a mini-game that the game server's schemas do not know yet.
inline void socketAddProto(const ProtoMap& proto) { gSocketClient->addProto(proto); }

}  // namespace lumora::MiniGameCommon

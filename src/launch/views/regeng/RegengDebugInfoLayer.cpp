/*
 * Prints the download manager's state on a translucent plate at the top centre of the screen. It
 * polls the manager on every update instead of listening for events, so the text follows changes
 * that send none.
 */
#include "launch/views/regeng/RegengDebugInfoLayer.h"

#include <fmt/format.h>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "launch/LaunchManager.h"

namespace lumora::launch {
namespace {

// The numeric value of RegengStatus is the index, so the names must keep the enum's order and a
// new status needs an entry here.
constexpr const char* kStatusNames[] = {"0无状态", "1下载中", "2已完成",    "3后台下载中",   "4后台完成",
                                        "5失败",   "6暂停",   "7下载flist", "8下载flist完成"};

}  // namespace

void RegengDebugInfoLayer::init() {
  Node::init();
  backdrop_ = add<ColorLayer>(kBlack.withAlpha(150), Size{});
  label_ = add<Label>("", TextStyle{.size = 20, .dimensions = {500, 0}});
  label_->setAnchorPoint({0, 0});
  setUpdating(true);
}

void RegengDebugInfoLayer::update(double /*dt*/) {
  const RegengLaunchManager& manager = gLaunchMgr->getRegengManager();
  label_->setText(fmt::format(
      "是否有热更新: {}\n是否是强更: {}\n是否是小量热更新: {}\n热更新后资源号: {}\n待更新文件数量: {}\n状态: {}",
      manager.hasRegeng(), manager.getNewResForce(), manager.isSmallResDownload(), manager.getNewResVer(),
      manager.getRemainFileCount(), kStatusNames[static_cast<size_t>(manager.getStatus())]));
  // Measured after setText, so that the plate and the centring fit the new text.
  const Size size = label_->contentSize();
  backdrop_->setContentSize(size);
  setPosition({(screenSize().width - size.width) / 2, screenSize().height - size.height});
}

}  // namespace lumora::launch

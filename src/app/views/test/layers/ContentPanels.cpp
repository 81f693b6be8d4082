#include "app/views/test/layers/ContentPanels.h"

#include <stdexcept>

#include "app/uikit/ViewRegistry.h"
#include "app/views/test/layers/TestFightLayer.h"
#include "app/views/test/layers/TestFontLayer.h"
#include "app/views/test/layers/TestPlunderLayer.h"
#include "app/views/test/layers/TestSpineLayer.h"
#include "app/views/test/layers/TestUIDRobotLayer.h"
#include "app/views/test/layers/TestUpdateRankmatchInfo.h"
#include "app/views/test/layers/TestUuidBindLayer.h"
#include "app/views/test/layers/ad/TestAdIdLayer.h"
#include "app/views/test/layers/ad/TestAdLayer.h"
#include "app/views/test/layers/drive/TestAccelerometerLayer.h"
#include "app/views/test/layers/vfx/TestVfxLayer.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// Made from a parameter record whose `name` is the title; the menu passes its row, others a record of their own.
template <class Panel>
void addPanel(ViewRegistry& views, std::string name, std::string_view title) {
  views.add(std::move(name), [title](const Json& params) -> std::unique_ptr<Node> {
    if (runtime().kIsRelease) throw std::logic_error("the developer panels exist only with the release flag off");
    Json named = params.isObject() ? params : Json(Json::Object{});
    if (!named.contains("name")) named.set("name", title);
    return create<Panel>(std::move(named));
  });
}

}  // namespace

void registerContentPanels(ViewRegistry& views) {
  addPanel<TestVfxLayer>(views, "TestVfxLayer", "弹窗特效");
  addPanel<TestFightLayer>(views, "TestFightLayer", "模拟对战");
  addPanel<TestSpineLayer>(views, "TestSpineLayer", "骨骼动画");
  addPanel<TestPlunderLayer>(views, "TestPlunderLayer", "指定掠夺");
  addPanel<TestFontLayer>(views, "TestFontLayer", "字体检查");
  addPanel<TestUIDRobotLayer>(views, "TestUIDRobotLayer", "机器人");
  addPanel<TestUpdateRankmatchInfo>(views, "TestUpdateRankmatchInfo", "数据上报");
  addPanel<TestUuidBindLayer>(views, "TestUuidBindLayer", "测试设备号");
  addPanel<TestAdIdLayer>(views, "TestAdIdLayer", "广告位");
  addPanel<TestAdLayer>(views, "TestAdLayer", "个人广告");
  addPanel<TestAccelerometerLayer>(views, "TestAccelerometerLayer", "重力感应");
}

}  // namespace lumora

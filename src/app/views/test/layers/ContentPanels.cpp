/*
 * Registers the content panels with a view registry, giving each a class name, a maker and a
 * default title.
 */
#include "app/views/test/layers/ContentPanels.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/test/TestViews.h"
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

namespace lumora {

void registerContentPanels(ViewRegistry& views) {
  // The string is the key a panel is opened by, while the template argument decides which type is
  // created; the compiler does not check that the two agree, so rename them together. Nothing is
  // created here, as each maker runs only when its panel is asked for. The title fills in for a
  // missing `name`: parameters that carry a `name` of their own keep it.
  addTestPanel<TestVfxLayer>(views, "TestVfxLayer", "弹窗特效");
  addTestPanel<TestFightLayer>(views, "TestFightLayer", "模拟对战");
  addTestPanel<TestSpineLayer>(views, "TestSpineLayer", "骨骼动画");
  addTestPanel<TestPlunderLayer>(views, "TestPlunderLayer", "指定掠夺");
  addTestPanel<TestFontLayer>(views, "TestFontLayer", "字体检查");
  addTestPanel<TestUIDRobotLayer>(views, "TestUIDRobotLayer", "机器人");
  addTestPanel<TestUpdateRankmatchInfo>(views, "TestUpdateRankmatchInfo", "数据上报");
  addTestPanel<TestUuidBindLayer>(views, "TestUuidBindLayer", "测试设备号");
  addTestPanel<TestAdIdLayer>(views, "TestAdIdLayer", "广告位");
  addTestPanel<TestAdLayer>(views, "TestAdLayer", "个人广告");
  addTestPanel<TestAccelerometerLayer>(views, "TestAccelerometerLayer", "重力感应");
}

}  // namespace lumora

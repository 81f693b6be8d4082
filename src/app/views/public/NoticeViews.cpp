#include "app/views/public/NoticeViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/public/NoticeAlertLayer.h"
#include "app/views/public/ServiceProtocolAlertLayer.h"

namespace lumora {

void registerNoticeViews(ViewRegistry& views) {
  // {"content": [{"text": "...", "align": "居中"}, {"space": 20}, {"image": "...", "width": 200, "height": 120}],
  //  "btnTitle": "前 往", "action": {"id": 1}}
  views.add<NoticeAlertLayer>("NoticeAlertLayer");
  views.add<ServiceProtocolAlertLayer>("ServiceProtocolAlertLayer");
}

}  // namespace lumora

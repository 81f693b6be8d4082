// The HTTP pair's resource module: head images, the client version check and event statistics.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// Four separate Event records can stand here because each is nested in its request. Tag 4 is a
// time in event 7001 but a count in 7002, where ten occurrences between beginTime and endTime fit
// in one record with count 10. Version 7003 keeps tags 0 to 5 of the 7001 event and adds seq, plus
// uuid on the request; 7004 has the same fields as 7003 under its own name and number. Both the
// request and every event carry uid, ver and chn. In the version check's response tag 4 is unused,
// so baseUrl is 5.
constexpr std::string_view kClient = R"(resource_upload_image 6001 {
  request {
    uid 0 : integer
    big 1 : string
    small 2 : string
  }
  response {
    code 0 : integer
  }
}

resource_upload_review_image 6002 {
  request {
    uid 0 : integer
    big 1 : string
    small 2 : string
    channel 3 : integer
    version 4 : string
  }
  response {
    code 0 : integer
  }
}

resource_get_app_version 6003 {
  request {
    appVer 0 : string # the application's version
    resVer 1 : string # the scripts' version
    channel 2 : integer
    type 3 : string # "iOS" or "android"
    uuid 4 : string # empty at the first start
    sysVer 5 : string
    udid 6 : string
    firstLaunchDeltaTime 7 : integer # since the first start
  }
  response {
    code 0 : integer
    newAppVer 1 : string
    newAppUrl 2 : string
    newResVer 3 : string # for this application version
    baseUrl 5 : string # of the resource server; empty by default
    sysTime 6 : integer
    content 7 : string # update notes
  }
}

event_client_event 7001 {
  request {
    .Event {
      uid 0 : integer
      ver 1 : string
      chn 2 : integer
      id 3 : integer
      time 4 : integer
      label 5 : string
    }
    uid 0 : integer
    ver 1 : string
    chn 2 : integer
    events 3 : *Event
  }
  response {
    code 0 : integer
  }
}

# Counts, for many events at once.
event_client_event_count 7002 {
  request {
    .Event {
      uid 0 : integer
      ver 1 : string
      chn 2 : integer
      id 3 : integer
      count 4 : integer
      beginTime 5 : integer
      endTime 6 : integer
    }
    uid 0 : integer
    ver 1 : string
    chn 2 : integer
    events 3 : *Event
  }
  response {
    code 0 : integer
  }
}

event_client_event_v2 7003 {
  request {
    .Event {
      uid 0 : integer
      ver 1 : string
      chn 2 : integer
      id 3 : integer
      time 4 : integer
      label 5 : string
      seq 6 : integer
    }
    uid 0 : integer
    ver 1 : string
    chn 2 : integer
    events 3 : *Event
    uuid 4 : string # for players who are not registered
  }
  response {
    code 0 : integer
  }
}

event_client_event_v3 7004 {
  request {
    .Event {
      uid 0 : integer
      ver 1 : string
      chn 2 : integer
      id 3 : integer
      time 4 : integer
      label 5 : string
      seq 6 : integer
    }
    uid 0 : integer
    ver 1 : string
    chn 2 : integer
    events 3 : *Event
    uuid 4 : string
  }
  response {
    code 0 : integer
  }
}
)";

}  // namespace

// This text goes into the HTTP client string, which `joined` starts without the shared records. A
// type named here therefore has to be defined in an HTTP module.
const ProtoModule& res_server_proto() {
  static const ProtoModule module{std::string(kClient), {}};
  return module;
}

}  // namespace lumora

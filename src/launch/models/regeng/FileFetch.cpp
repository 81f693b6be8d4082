/*
 * Fetches a URL and hands the body on only if status, length and digest are right. Any failed
 * attempt starts the same fetch over with one attempt fewer, so the callback hears of a success or
 * of the last failure, not of those between.
 */
#include "launch/models/regeng/FileFetch.h"

#include "base/Crypto.h"
#include "engine/net/HttpService.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

constexpr int kHttpOk = 200;
// 256 MiB, the bound when no size is promised and also the highest that a promised size can set.
constexpr size_t kLargestFile = size_t{256} << 20;

bool passes(const std::string& body, const FileCheck& check) {
  if (check.size && body.size() != *check.size) {
    print_launch("size不一样 {} {}", body.size(), *check.size);
    return false;
  }
  if (check.md5.empty()) return true;
  const std::string received = md5Hex(body);
  if (received == check.md5) return true;
  print_launch("md5不一样 {} {}", received, check.md5);
  return false;
}

}  // namespace

void fetchChecked(const Owner& owner, const std::string& url, const FileCheck& check, int attempts,
                  const FetchDone& done) {
  // One byte more than promised is enough to tell a longer file.
  HttpRequest request{.url = url, .maxBytes = check.size ? std::min(*check.size + 1, kLargestFile) : kLargestFile};
  print_launch("GET {}", url);
  HttpService::current().send(owner, std::move(request),
                              [&owner, url, check, attempts, done](const HttpResponse& response) {
                                print_launch("<==HTTPRequest<=handleReponse: {}", response.status);
                                const bool isWhole = response.status == kHttpOk;
                                // The pointer leads into the response, so the callback must copy
                                // what it wants to keep.
                                if (isWhole && passes(response.body, check)) return done({&response.body});
                                if (attempts > 1) return fetchChecked(owner, url, check, attempts - 1, done);
                                // Only the last attempt counts: a 404 after two wrong bodies is no
                                // mismatch.
                                done({.isMismatch = isWhole});
                              });
}

}  // namespace lumora::launch

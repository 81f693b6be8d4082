// Packing and unpacking the game server's messages, a typical one each way: a purchase request from the client and
// a friend's presence from the server, each its header and its body.
#include <benchmark/benchmark.h>

#include "app/network/socket/proto/Proto.h"
#include "base/schema/Packed.h"

namespace lumora {
// Counted by the operator new of support/Allocations.h, which another file of this program includes.
inline thread_local size_t gAllocations = 0;
}  // namespace lumora

namespace lumora::schema {
namespace {

// Both tags serve packMessage and unpacking alike, so a header packed here is read back by the
// same numbers.
constexpr uint32_t kTypeTag = 0;
constexpr uint32_t kSessionTag = 1;
// Room set aside before the allocation count starts, so that growing the output string adds
// nothing to it while a message fits in 256 bytes.
constexpr size_t kBufferRoom = 256;

// The schema is kept beside the message because the message pointer was got from it and does not
// own what it points to.
struct Sample {
  std::shared_ptr<const Schema> schema;
  const Message* message;
  Json record;
};

Sample purchase() {
  auto schema = Schema::load(protoTexts().socket_c2s);
  const Message* message = schema->message("shopping_buy_goods");
  return {std::move(schema), message, Json::Object{{"uid", 10'000'123}, {"goodsId", 2004}}};
}

Sample presence() {
  auto schema = Schema::load(protoTexts().socket_s2c);
  const Message* message = schema->message("on_friend_status");
  return {std::move(schema), message,
          Json::Object{{"uid", 10'000'456},
                       {"online", true},
                       {"status", 1},
                       {"nickname", "小猫"},
                       {"icon", "head_12"},
                       {"title", 3},
                       {"sex", 1},
                       {"newtitle", 0},
                       {"lv", 27},
                       {"gold", 1'250'000},
                       {"arenaLv", 4}}};
}

// Appends to `out` and does not clear it, header first and body second, which is the order in
// which unpacking reads them.
void packMessage(const Sample& sample, int64_t session, std::string& out) {
  const IntegerField header[] = {{kTypeTag, sample.message->tag}, {kSessionTag, session}};
  packIntegers(header, out);
  pack(*sample.message->request, sample.record, out);
}

void packing(benchmark::State& state, const Sample& sample) {
  std::string out;
  out.reserve(kBufferRoom);
  int64_t session = 0;
  // Read after the reserve, so the count covers the loop alone; kAvgIterations then divides it by
  // the iterations, and 3 allocations a message show as 3.
  const size_t before = gAllocations;
  for (auto _ : state) {
    out.clear();
    packMessage(sample, ++session, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["bytes"] = static_cast<double>(out.size());
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(gAllocations - before), benchmark::Counter::kAvgIterations);
}

void unpacking(benchmark::State& state, const Sample& sample) {
  std::string bytes;
  packMessage(sample, 1, bytes);
  const Type& header = *sample.schema->type("package");
  for (auto _ : state) {
    // A fresh view for each round: the header and then the body are read through the same `in`,
    // while `bytes` stays whole.
    std::string_view in = bytes;
    IntegerField fields[] = {{kTypeTag, {}}, {kSessionTag, {}}};
    unpackIntegers(header, in, fields);
    // The message is looked up by the tag just read, not taken from the sample, so the time
    // includes that lookup.
    const Message* message = sample.schema->messageWithTag(static_cast<uint32_t>(*fields[0].value));
    auto record = unpackWhole(*message->request, in);
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations());
}

void packRequest(benchmark::State& state) { packing(state, purchase()); }
void unpackRequest(benchmark::State& state) { unpacking(state, purchase()); }
void packPush(benchmark::State& state) { packing(state, presence()); }
void unpackPush(benchmark::State& state) { unpacking(state, presence()); }

BENCHMARK(packRequest);
BENCHMARK(unpackRequest);
BENCHMARK(packPush);
BENCHMARK(unpackPush);

}  // namespace
}  // namespace lumora::schema

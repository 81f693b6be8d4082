// The network panels: the legacy login by hand, the protocol benches that send a prepared request over HTTP or over
// the game server's socket and show request and answer as trees, and the timings of socket requests.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/views/test/TestLayerBase.h"
#include "base/Owner.h"
#include "common/Envelope.h"

namespace lumora {

class GridViewLayer;
class RequestBase;
class ViewRegistry;

/// Adds the network panels under their class names.
void registerNetworkTestViews(ViewRegistry& views);

namespace nettree {
/// A key of a tree: the position of a list entry, or the name of a record's field.
using Key = std::variant<double, std::string>;
/// Number keys first, ascending by value, then the others byte by byte: a strict order, safe to sort with.
bool keyLess(const Key& a, const Key& b);
/// The indented tree of `value` under `name`, every line preceded by a line break.
std::string tableToString(const Json& value, const std::string& name);
}  // namespace nettree

/// "注册", "登录", "长连接", "断开连接" and "重新连接" of the legacy login.
class TestLoginLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 protected:
  void init() override;
};

/// A prepared request: the server method, the caption of its row, and its parameters.
struct BenchEntry {
  std::string name;
  Json request;
};

/// A list of prepared requests; a click sends one and shows the request and its answer in a message dialog.
class TestProtocalBenchLayer : public TestLayerBase {
 public:
  TestProtocalBenchLayer(Json params, std::vector<BenchEntry> entries);

  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  virtual SendResult requestTest(const std::string& name, const Json& request) = 0;
  void responseTest(const RequestBase& requester);
  static std::string tableToString(const Json& value, const std::string& name) {
    return nettree::tableToString(value, name);
  }
  const std::vector<BenchEntry>& entries() const { return entries_; }

 protected:
  void init() override;
  Owner owner_;

 private:
  std::vector<BenchEntry> entries_;
  Weak<GridViewLayer> grid_;
};

/// The prepared requests of a list file in the resources, read once; a file that is missing or unreadable is no list.
std::vector<BenchEntry> loadBenchEntries(const std::string& file);

/// Sends over HTTP to the player server, whose methods the game server's calls name.
class TestProtocalHttpLayer : public TestProtocalBenchLayer {
 public:
  /// The entries of the list file, unless the parameters hold their own `entries`.
  explicit TestProtocalHttpLayer(const Json& params = Json::Object{});
  SendResult requestTest(const std::string& name, const Json& request) override;
};

/// Sends through the game's socket client, which must be connected.
class TestProtocalSocketLayer : public TestProtocalBenchLayer {
 public:
  explicit TestProtocalSocketLayer(const Json& params = Json::Object{});
  SendResult requestTest(const std::string& name, const Json& request) override;
};

/// The stored timings of socket requests, one row each, and "清空数据".
class TestSocketRequestTimeLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  /// Stores an empty table and empties the list.
  void clearData();
  const std::vector<Json>& records() const { return records_; }
  /// The second line of a row; the average of a record without requests is 0.
  static std::string figuresText(const Json& record);

 protected:
  void init() override;

 private:
  std::vector<Json> records_;
  Weak<GridViewLayer> grid_;
};

}  // namespace lumora

/*
 * Carries requests and pushes over one framed TCP connection. sendGameServer numbers a request,
 * parks it in callback_ under that number and hands the frame to tcp_socket_. Bytes coming back
 * run through tcpData, last_data_ and dispatch, which sends a response to the requester parked
 * under its number and puts a server message on the event bus. onHeartbeat closes a connection
 * that has gone silent, and tcpClose wipes the per-connection state, so session numbers and
 * partial frames do not carry over to the next connection.
 */
#include "app/network/socket/SocketClient.h"

#include "app/configs/SocketMessages.h"
#include "app/network/socket/proto/Proto.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr std::string_view kHeartbeat = "heartbeat";
constexpr std::string_view kNotConnected = "网络未连接无法请求";
constexpr std::string_view kNoData = "请求的数据是nil类型";
constexpr std::string_view kNoPackage = "package为空";

}  // namespace

SocketClient::SocketClient() : SocketClient(SocketSchemas{protoTexts().socket_c2s, protoTexts().socket_s2c}) {}

SocketClient::SocketClient(SocketSchemas schemas) : schemas_(std::move(schemas)) {
  print_socket("tcp socket time:{:.3f}", SocketTCP::getTime());
  // Comes before the listeners are added, because dispatch and sendKeepalive use socket_host_
  // without a null check.
  initProto();
  tcp_socket_.setName("ProtoTcp")
      .setTickTime(kTick)
      .setReconnTime(kReconnectDelay)
      .setConnFailTime(kConnectTimeout)
      .setLog([](const std::string& line) { print_socket("{}", line); });
  tcp_socket_.setResolveFamily(AppMiddleManager::currentOrNull() && gAppMiddleMgr->app_isAppStore());
  tcp_socket_.addEventListener(SocketTCP::EVENT_DATA, [this](const SocketTCP::TcpEvent& event) { tcpData(event); });
  tcp_socket_.addEventListener(SocketTCP::EVENT_CLOSE, [this](const SocketTCP::TcpEvent&) { tcpClose(); });
  tcp_socket_.addEventListener(SocketTCP::EVENT_CLOSED, [this](const SocketTCP::TcpEvent&) { tcpClosed(); });
  tcp_socket_.addEventListener(SocketTCP::EVENT_CONNECTED, [this](const SocketTCP::TcpEvent&) { tcpConnected(); });
  tcp_socket_.addEventListener(SocketTCP::EVENT_CONNECT_FAILURE,
                               [this](const SocketTCP::TcpEvent&) { tcpConnectedFail(); });
}

SocketClient::~SocketClient() = default;

void SocketClient::initProto() {
  // Both texts are parsed before the old Peer is replaced, so a text that throws leaves the
  // previous codec in place. A new Peer also starts without the sessions that the old one
  // remembered.
  socket_host_ = std::make_unique<schema::Peer>(schema::Schema::load(schemas_.socket_c2s),
                                                schema::Schema::load(schemas_.socket_s2c));
}

SocketStatus SocketClient::status() const { return {.isLogin = gHooks ? gHooks->models->isLogin() : false}; }

double SocketClient::testNetDelay() {
  if (runtime().kIsRelease || !UserDefaultManager::currentOrNull()) return 0;
  return getValue(kTestNetDelay);
}

bool SocketClient::connect(const std::string& address, int port, std::function<void()> onConnected) {
  std::string host = address;
  if (AppMiddleManager::currentOrNull() && gAppMiddleMgr->app_isAppStore()) {
    // The settings map an address to a host name; an address without an entry is used as it came.
    if (const auto name = runtime().settings["socketHostNames"][address].string()) host = *name;
  }
  print_socket("--> SocketClient:connect [ip: {}, prot: {}]", host, port);
  // The pending timer is the guard itself; its action only logs. After a connect at 0 s, a call at
  // 0.6 s returns false and leaves the first attempt and its callback alone, while one at 1.2 s
  // goes through.
  if (delayEnableConnectHandle_.pending()) {
    print_socket("SocketClient disableConnect");
    return false;
  }
  delayEnableConnectHandle_ =
      runtime().scheduler.after(owner_, kConnectGuard, [] { print_socket("SocketClient enableConnect"); });
  // A watch left from the earlier connection would otherwise count its silence against the new one
  // and close it.
  heartbeatTickScheduler_.cancel();
  conn_callback_ = std::move(onConnected);
  tcp_socket_.connect(host, port, false);
  return true;
}

SendResult SocketClient::sendGameServer(std::shared_ptr<RequestBase> requester) {
  print_socket("--> SocketClient:sendGameServer");
  if (!requester) return {false, kNoData};
  const std::string name = requester->getName();
  const Json record = requester->getRequestData();
  if (record.isNull()) {
    print_socket("Warning: {} [{}]", kNoData, name);
    return {false, kNoData};
  }
  if (!tcp_socket_.isConnected()) {
    print_socket("Warning: {} [{}]", kNotConnected, name);
    return {false, kNotConnected};
  }
  // The first number after a close is 1, since tcpClose resets the counter to 0.
  // response_from_server relies on this: it takes 0 or less as no session.
  const int64_t session = ++session_;
  print_socket("--> {} session:{} time:{:.3f}", name, session, SocketTCP::getTime());
  // dump() masks passwords and tokens: the log must not hold them.
  dump(record, name);
  callback_[session] = {std::move(requester), name};
  const auto framed = pack_package(socket_host_->request(name, record, session));
  if (!framed) return {false, kNoPackage};
  tcp_socket_.send(*framed);
  return {};
}

void SocketClient::close(bool disablePush) {
  print_socket("SocketClient:close");
  if (!tcp_socket_.isConnected()) return;
  print_socket("SocketClient:close begin");
  // The flag is up only while these two calls run, so it silences just the events raised inside
  // them; a later loss of the connection is announced as usual.
  disabelPush_ = disablePush;
  tcp_socket_.close();
  tcp_socket_.disconnect();
  disabelPush_ = false;
  print_socket("SocketClient:close end");
}

void SocketClient::tcpData(const SocketTCP::TcpEvent& event) {
  if (event.data.empty()) return;
  // TCP keeps no message borders: one event may end in the middle of a frame or hold several. The
  // reader keeps the incomplete rest for the next event, and the loop drains every whole message.
  last_data_.append(event.data);
  while (auto message = last_data_.next()) dispatch(*message);
}

void SocketClient::dispatch(const std::string& message) {
  schema::Incoming decoded;
  try {
    decoded = socket_host_->read(message);
  } catch (const std::exception& error) {
    print_socket("Error: {}", error.what());
    print_socket("Error: SocketClient:dispatch package len={}", message.size());
    // Only this message is dropped. It has already left the reader, so the next frame is still
    // read from its proper start.
    return;
  }
  // The server may ask for an answer to its own messages; the client never gives one.
  if (decoded.isResponse) return response_from_server(decoded.session, decoded.record);
  request_from_server(decoded.name, decoded.record);
}

void SocketClient::request_from_server(const std::string& name, const Json& record) {
  if (name.empty()) return;
  if (name == kHeartbeat) return onHeartbeat();
  print_socket("<~~ SocketClient:request_from_server {} time:{:.3f}", name, SocketTCP::getTime());
  dump(record, name);
  // The lambda owns its copy of the name and builds the event when it runs, because the event only
  // views the name and a delayed delivery outlives this call.
  auto deliver = [name, push = SocketPush{record}] { sendMsg(socketPushEvent(name), push); };
  if (const double delay = testNetDelay(); delay > 0) {
    runtime().scheduler.after(owner_, delay, deliver);
  } else {
    deliver();
  }
}

void SocketClient::response_from_server(std::optional<int64_t> session, const Json& record) {
  print_socket("<-- SocketClient:response_from_server");
  const int64_t number = session.value_or(0);
  if (number <= 0) return print_socket("socket session:{}", number);
  const auto entry = callback_.find(number);
  if (entry == callback_.end()) return;
  Pending pending = std::move(entry->second);
  // Taken out before delivery, because the requester's callback may send or close and so change
  // callback_. A second response with the same number finds nothing and is ignored.
  callback_.erase(entry);
  print_socket("<-- session:{} {}", number, pending.name);
  dump(record, pending.name);
  // The lambda holds the requester itself, so a reply under the debug delay is still delivered
  // when tcpClose clears callback_ in the meantime.
  auto deliver = [requester = std::move(pending.requester), record] { requester->handleSocketResponse(record); };
  if (const double delay = testNetDelay(); delay > 0) {
    runtime().scheduler.after(owner_, delay, std::move(deliver));
  } else {
    deliver();
  }
}

void SocketClient::onHeartbeat() {
  print_socket("------- 心跳 -------");
  netDelayStatus_ = true;
  timeOutCount_ = 0;
  heartbeatTickScheduler_.cancel();
  // Each heartbeat restarts the window and the count. With the last one at 0 s, the window ending
  // at 12 s turns the status false and makes the count 1; the one ending at 24 s makes it 2 and
  // closes the connection. A heartbeat at 15 s would have set the count back to 0.
  heartbeatTickScheduler_ = runtime().scheduler.every(owner_, kHeartbeatWindow, [this] {
    print_socket("------- 心跳超时 -------");
    netDelayStatus_ = false;
    if (++timeOutCount_ < kMissedWindowsToClose) return;
    heartbeatTickScheduler_.cancel();
    close();
  });
}

void SocketClient::startSendHeadbeat() {
  if (reqHeartbeatScheduler_.pending()) return;
  print_socket("------------ 开始发送心跳 ------------ ");
  // The timer is set before the first send, so that sendKeepalive, finding no connection, can
  // cancel it through stopSendHeadbeat.
  reqHeartbeatScheduler_ = runtime().scheduler.every(owner_, kKeepaliveInterval, [this] { sendKeepalive(); });
  sendKeepalive();
}

void SocketClient::stopSendHeadbeat() {
  if (!reqHeartbeatScheduler_.pending()) return;
  print_socket("------------ 停止发送心跳 ------------ ");
  reqHeartbeatScheduler_.cancel();
}

void SocketClient::sendKeepalive() {
  if (!tcp_socket_.isConnected()) return stopSendHeadbeat();
  // Sent without a session number and without an entry in callback_, so no requester waits for an
  // answer.
  if (const auto framed = pack_package(socket_host_->request(REQUEST_NET_HEADBEAT, Json{}, std::nullopt)))
    tcp_socket_.send(*framed);
}

void SocketClient::tcpClose() {
  print_socket("<-- SocketTCP tcpClose self.disabelPush_:{}", disabelPush_);
  // Requesters still waiting are released without being called back.
  callback_.clear();
  session_ = 0;
  socket_host_->forgetSessions();
  last_data_.clear();
  conn_callback_ = nullptr;
  // Announced last, so that a listener that reconnects at once finds clean state and its new
  // connected callback is not wiped.
  if (!disabelPush_) sendMsg(EVENT_SOCKET_CLOSE, status());
}

void SocketClient::tcpConnectedFail() {
  print_socket("<-- SocketTCP tcpConnectedFail self.disabelPush_:{}", disabelPush_);
  if (!disabelPush_) sendMsg(EVENT_SOCKET_CONNECT_FAIL, status());
}

void SocketClient::tcpClosed() {
  print_socket("<-- SocketTCP tcpClosed");
  stopSendHeadbeat();
}

void SocketClient::tcpConnected() {
  print_socket("<-- SocketTCP tcpConnected success");
  // The callback stays set after it has run, so a further connected event runs it again, until
  // tcpClose clears it or connect replaces it.
  if (conn_callback_) {
    // A copy: the callback may close the connection, which forgets it.
    const auto callback = conn_callback_;
    callback();
  }
}

void SocketClient::addProto(const ProtoMap& additions) {
  bool added = false;
  for (const auto& [name, text] : additions.socket_c2s_map) {
    if (socket_host_->sends().defines(name)) continue;
    schemas_.socket_c2s += text;
    added = true;
  }
  for (const auto& [name, text] : additions.socket_s2c_map) {
    if (socket_host_->reads().defines(name)) continue;
    schemas_.socket_s2c += text;
    added = true;
  }
  // One rebuild serves both directions. When nothing was added, the current Peer stays, with the
  // sessions it remembers.
  if (added) initProto();
}

}  // namespace lumora

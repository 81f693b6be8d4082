// A fixture whose game talks to a real server that gives scripted answers.
#pragma once

#include <mutex>

#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace lumora {

/// Answers every request through `script`, and keeps the requests.
class ScriptedServer {
 public:
  using Script = std::function<void(const httplib::Request&, httplib::Response&)>;

  ScriptedServer() {
    const Script serve = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      requests_.push_back(request);
      const Script script = script_;
      lock.unlock();
      script(request, response);
    };
    server.Get(".*", serve).Post(".*", serve);
    server.start();
  }

  void answerBy(Script script) {
    const std::lock_guard lock(mutex_);
    script_ = std::move(script);
  }
  void answerWith(std::string body, int status = 200) {
    answerBy([=](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.body = body;
    });
  }
  std::vector<httplib::Request> requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::mutex mutex_;
  Script script_ = [](const httplib::Request&, httplib::Response& response) { response.body = R"({"E":0,"D":{}})"; };
  std::vector<httplib::Request> requests_;

 protected:
  LoopbackServer server;
};

/// A debug run, so that the log can be read back.
class ServerTest : protected ScriptedServer, public ServicesTest {
 protected:
  explicit ServerTest(double replyTimeout = 20)
      : ServicesTest(/*isRelease=*/false, settingsFor(server.host, replyTimeout)) {}

  Owner owner;

 private:
  static Settings settingsFor(const std::string& host, double replyTimeout) {
    Settings settings = Settings::load();
    settings.set("resourceHost", host);
    settings.set("replyTimeout", replyTimeout);
    return settings;
  }
};

}  // namespace lumora

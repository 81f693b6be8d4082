/*
 * Logs the player in, replays saves and restarts, and can swap the player server for a scripted
 * one. After answerWith, each POST to "/" gets the body set last, shared under a mutex.
 */
#include "app/models/pet/PetTest.h"

#include <mutex>

#include "app/network/HttpClient.h"
#include "support/LoopbackServer.h"

namespace lumora {

struct PetTest::ScriptedServer {
  ScriptedServer() {
    http.Post("/", [this](const httplib::Request&, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      response.set_content(body, "application/json");
    });
    http.start();
  }

  std::mutex mutex;
  std::string body;
  // Declared last so that it is destroyed first, while the mutex and body that its handler uses
  // still exist.
  LoopbackServer http;
};

PetTest::PetTest(std::optional<double> replyTimeout) : ModelTest(/*isRelease=*/true, replyTimeout) { login(); }

// Defaulted here because deleting scripted_ needs the complete ScriptedServer.
PetTest::~PetTest() = default;

PetList PetTest::seat(const std::vector<int>& levels) {
  PetList seated;
  for (const int level : levels) seated.push_back(roster().getPet(level));
  return seated;
}

void PetTest::loadSave(std::string_view table) {
  const Json values = json(table);
  save().initLocalData();
  for (const auto& [name, value] : values.members()) save().write(name, value);
  pets().initData(true);
}

void PetTest::quitAndReturn(double secondsAway) {
  restart(secondsAway);
  login();
}

void PetTest::killAndRestart() {
  kill();
  login();
}

void PetTest::answerWith(std::string_view data, int code) {
  if (!scripted_) scripted_ = std::make_unique<ScriptedServer>();
  gHttpClient->PlayerUrl = scripted_->http.host + "/";
  const std::lock_guard lock(scripted_->mutex);
  // NetCode::OK goes out as Reply::kSuccess, other codes unchanged: 500 gives E = 500, with the
  // data still in D.
  scripted_->body = Json(Json::Object{{"E", code == NetCode::OK ? Reply::kSuccess : code}, {"D", json(data)}}).dump();
}

}  // namespace lumora

// The questions and answers of the login-help dialog: the help table's entries meant for this device's channel.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/models/ManagerBase.h"

namespace lumora {

/// One entry of the help table. `answer` is a JSON list of text, picture and gap items, which the dialog lays out.
struct LoginHelpData {
  int id = 0;  ///< Its place among the entries shown, from 1; the table's own value is not kept.
  int seq = 0;
  std::string question;
  std::string answer;
  /// Only these channels see it; absent, every channel does.
  std::optional<std::vector<int>> channel;
  /// These channels never see it.
  std::optional<std::vector<int>> unchannel;

  int getId() const { return id; }
  void setId(int value) { id = value; }
  int getSeq() const { return seq; }
  void setSeq(int value) { seq = value; }
  const std::string& getQuestion() const { return question; }
  void setQuestion(std::string text) { question = std::move(text); }
  const std::string& getAnswer() const { return answer; }
  void setAnswer(std::string text) { answer = std::move(text); }
  const std::optional<std::vector<int>>& getChannel() const { return channel; }
  void setChannel(std::optional<std::vector<int>> channels) { channel = std::move(channels); }
  const std::optional<std::vector<int>>& getUnchannel() const { return unchannel; }
  void setUnchannel(std::optional<std::vector<int>> channels) { unchannel = std::move(channels); }

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("seq", self.seq);
    field("question", self.question);
    field("answer", self.answer);
    field("channel", self.channel);
    field("unchannel", self.unchannel);
  }
};

/// The entries that a device of that channel sees, in table order, numbered 1, 2, 3 ... without gaps.
std::vector<LoginHelpData> selectLoginHelp(std::span<const LoginHelpData> rows, int channel);

class LoginHelpManager : public ManagerBase {
 public:
  /// Built when first asked for, and kept for the run.
  const std::vector<LoginHelpData>& getLoginHelpDict();
  /// Reads FAQConfig for the device's channel; no table gives no entries.
  void initConfig() override;

 private:
  std::optional<std::vector<LoginHelpData>> localLoginHelpDict_;
};

}  // namespace lumora

// The quiz questions and the news stories.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/Table.h"

namespace lumora {

struct QuizRow {
  int id = 0;
  std::string subject;
  std::string option1;
  std::string option2;
  std::optional<std::string> option3;
  std::optional<std::string> option4;
  std::vector<int> correct;  ///< Option numbers, from 1.
  std::vector<int> incorrect;
  double cReward = 0;  ///< Multiplies QuizRewardRow::coin for a right answer.
  double iReward = 0;  ///< And for a wrong one, which often pays more: the dialog shows both.

  std::vector<std::string> options() const {
    std::vector<std::string> texts{option1, option2};
    if (option3) texts.push_back(*option3);
    if (option4) texts.push_back(*option4);
    return texts;
  }

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("subject", self.subject);
    field("option1", self.option1);
    field("option2", self.option2);
    field("option3", self.option3);
    field("option4", self.option4);
    field("correct", self.correct);
    field("incorrect", self.incorrect);
    field("cReward", self.cReward);
    field("iReward", self.iReward);
  }
};

struct NewsPet {
  int type = 0;
  int level = 0;

  static void fields(auto& self, auto&& field) {
    field("type", self.type);
    field("level", self.level);
  }
};

struct NewsRow {
  int id = 0;
  std::string topic;
  NewsPet petData{};
  int64_t dReward = 0;   ///< Diamonds, with a video.
  int64_t dReward1 = 0;  ///< Diamonds, without.
  double gRwRate = 0;    ///< Multiplies the gold of the QuizRewardRow.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("topic", self.topic);
    field("petData", self.petData);
    field("dReward", self.dReward);
    field("dReward1", self.dReward1);
    field("gRwRate", self.gRwRate);
  }
};

}  // namespace lumora

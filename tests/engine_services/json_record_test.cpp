/*
 * Pins down how a struct declared with TARVIX_RECORD converts to and from JSON, using one sample
 * with a number, an optional, a list and a map.
 */
#include "engine/json/record.h"

#include <gtest/gtest.h>

namespace {

struct Sample {
  // A default other than zero lets a test tell a key that was missing from a number that was
  // merely zeroed.
  int LevelNumber = 7;
  std::optional<std::string> UserName;
  std::vector<std::string> Answers;
  std::map<int, bool> Found;
  TARVIX_RECORD(Sample, LevelNumber, UserName, Answers, Found)
};

TEST(JsonRecord, WritesMembersInDeclaredOrderWithNulls) {
  // The integer map key 2 has to become the text "2", as JSON object keys are strings.
  engine::Json j = Sample{.LevelNumber = 3, .UserName = {}, .Answers = {"a"}, .Found = {{2, true}}};
  EXPECT_EQ(j.dump(), R"({"LevelNumber":3,"UserName":null,"Answers":["a"],"Found":{"2":true}})");
}

TEST(JsonRecord, ReadsKeysInAnyCaseAndKeepsDefaultsForMissingOnes) {
  auto r = engine::Json::parse(R"({"levelnumber":5,"USERNAME":"x","Extra":1})").get<Sample>();
  EXPECT_EQ(r.LevelNumber, 5);
  EXPECT_EQ(r.UserName, "x");
  EXPECT_TRUE(r.Answers.empty());
  auto defaults = engine::Json::parse("{}").get<Sample>();
  EXPECT_EQ(defaults.LevelNumber, 7);
}

TEST(JsonRecord, RejectsWrongTypesAndNonIntegerMapKeys) {
  EXPECT_THROW(engine::Json::parse(R"({"LevelNumber":"five"})").get<Sample>(), nlohmann::json::exception);
  EXPECT_THROW(engine::Json::parse(R"({"Found":{"x":true}})").get<Sample>(), nlohmann::json::exception);
  // Valid JSON, but a record needs an object.
  EXPECT_THROW(engine::Json::parse("[1]").get<Sample>(), nlohmann::json::exception);
}

}  // namespace

/*
 * Parses JSON texts laid out over several lines and checks that each value reports the file number
 * given to the parser and the line on which it starts. Texts with a syntax error or too many
 * nested lists must fail and leave the line and the problem in the error object.
 */
#include <gmock/gmock.h>

#include "platform/scene/data/json.h"

namespace {

using platform::Json;
using testing::StartsWith;

TEST(JsonTest, EachValueOfAFileKnowsTheLineItStartsOn) {
    static constexpr std::uint16_t kFile = 7;
    Json::ParseError error;
    const std::optional<Json> data = Json::Parse(R"(// A comment,
/* and one of two
   lines */ { "a": 1,
  "b": [ true,
    -2.5e3
    , null, "text", { "c":
      [] } ],
  "d": 10
})",
                                                 kFile, error);
    ASSERT_TRUE(data) << error.Problem;
    const auto line = [](const Json& value) {
        EXPECT_EQ(value.GetPlace().File, kFile);
        return value.GetPlace().Line;
    };
    EXPECT_EQ(line(*data), 3u);
    EXPECT_EQ(line((*data)["a"]), 3u);
    EXPECT_EQ(line((*data)["b"]), 4u);
    EXPECT_EQ(line((*data)["b"][0]), 4u);
    EXPECT_EQ(line((*data)["b"][1]), 5u);  // The parser reads the line break after a number before it ends it.
    EXPECT_EQ(line((*data)["b"][2]), 6u);
    EXPECT_EQ(line((*data)["b"][3]), 6u);
    EXPECT_EQ(line((*data)["b"][4]), 6u);
    EXPECT_EQ(line((*data)["b"][4]["c"]), 7u);
    EXPECT_EQ(line((*data)["d"]), 8u);

    EXPECT_FALSE(Json::Parse("[1,\n2,\n]", kFile, error));
    EXPECT_EQ(error.Line, 3u);
    EXPECT_THAT(error.Problem, StartsWith("parse error at line 3, column 1: syntax error"));
    EXPECT_FALSE(Json::Parse("[\n" + std::string(200, '['), kFile, error));
    EXPECT_EQ(error.Line, 2u);
    EXPECT_EQ(error.Problem, "nested too deeply");
    // Without a file number a value has no known place.
    EXPECT_FALSE(Json::Parse("[1,\n2]")->Items()[1].GetPlace().IsKnown());
}

}  // namespace

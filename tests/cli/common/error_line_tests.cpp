// The error line both tools write for a request they cannot compute.
#include <gtest/gtest.h>

#include <string>

#include "error_line.h"

namespace {

TEST(ErrorLine, LineNumberAndEscapedMessage) {
    std::string line = "previous\n";
    AppendErrorLine(line, 18446744073709551615u, "RE4 must be a number, got \"a\\b\"\t\xff");
    EXPECT_EQ(line,
              "previous\n"
              R"({"line": 18446744073709551615, "error": "RE4 must be a number, got \"a\\b\"\t\ufffd"})"
              "\n");
}

}  // namespace

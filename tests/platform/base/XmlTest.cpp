/*
 * Checks that XML is read into a tree whose elements know their lines, and that malformed text
 * gives an error with the line where it was noticed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Xml.h"

namespace lake {
namespace {

TEST(Xml, ReadsElementsInOrderWithTheirLines) {
    const XmlResult result = ParseXml(
        "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<Level cards='9'>\r\n<!-- note -->\r\n"
        "<Object x='1' name='a &amp; 湖'/>\r\n<Text>\r\n Hello </Text></Level><!-- end -->\r\n");
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.root.children.size(), 2u);

    const XmlElement& object = result.root.children[0];
    EXPECT_EQ(object.line, 4);
    EXPECT_THAT(object.Find("name"), testing::Pointee(std::string("a & 湖")));
    EXPECT_EQ(object.Find("y"), nullptr);
    EXPECT_EQ(result.root.children[1].text, "Hello");
}

TEST(Xml, BrokenTextIsReportedWithItsLine) {
    std::string deep;
    for (int level = 0; level < 100'000; ++level) deep += "<a>";
    for (int level = 0; level < 100'000; ++level) deep += "</a>";

    // The faults are no root at all, a wrong closing tag, a repeated attribute, a second root, and
    // nesting so deep that a parser calling itself for each level could run out of stack.
    const std::pair<std::string, int> cases[] = {
        {"", 1}, {"<a>\n<b>\n</a>", 3}, {"<a>\n<b x='1' x='2'/></a>", 2}, {"<a/>\n<a/>", 2}, {"\n" + deep, 2},
    };
    for (const auto& [text, line] : cases) {
        const XmlResult result = ParseXml(text);
        EXPECT_FALSE(result) << text.substr(0, 30);
        EXPECT_EQ(result.line, line) << result.error;
    }
}

}  // namespace
}  // namespace lake

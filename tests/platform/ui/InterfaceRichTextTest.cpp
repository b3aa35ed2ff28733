/*
 * Feeds tagged strings to RichText::Parse and compares the resulting runs with hand-written ones,
 * so text, sprite, size and colour must all match. Two instantiations share one parameterized
 * test: one holds markup that takes effect, the other malformed markup that must come back as
 * literal text. Two further tests check PlainText and very long input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace {

using Kind = RichTextRun::Kind;

const glm::vec4 kWhite(1.0f);
// The order of the sprite names matters: a numeric sprite tag is an index into this list, so 0
// gives coin and 1 gives brick, while 7 is out of range and stays text.
const RichText::Style kStyle{36.0f, kWhite, {"coin", "brick", "loot"}};

RichTextRun Text(std::string text, float size = 36.0f, glm::vec4 color = kWhite) {
    return {Kind::Text, std::move(text), "", size, color};
}

RichTextRun Sprite(std::string name, float size = 36.0f) {
    return {Kind::Sprite, "", std::move(name), size, kWhite};
}

// A break run has empty text; its kind alone carries the newline, which PlainText turns back into
// a newline character.
RichTextRun Break(float size = 36.0f) {
    return {Kind::LineBreak, "", "", size, kWhite};
}

// Used only in the failure message of the comparison, where it prints the kind as its enum number
// along with every field that can differ.
std::string Describe(const std::vector<RichTextRun>& runs) {
    std::string text;
    for (const RichTextRun& run : runs) {
        text += "[" + std::to_string(static_cast<int>(run.kind)) + " '" + run.text + "' " + run.sprite + " " +
                std::to_string(run.size) + " " + std::to_string(run.color.r) + "," +
                std::to_string(run.color.g) + "," + std::to_string(run.color.b) + "," +
                std::to_string(run.color.a) + "]";
    }
    return text;
}

// The name becomes the suffix of the generated test, so it must be unique within its instantiation
// and hold only characters that GoogleTest accepts in test names.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<RichTextRun> expected;
};

class InterfaceRichTextParses : public ::testing::TestWithParam<ParseCase> {};

TEST_P(InterfaceRichTextParses, IntoRuns) {
    const auto runs = RichText::Parse(GetParam().text, kStyle);
    EXPECT_EQ(runs, GetParam().expected) << Describe(runs);
}

// The hex pair cc is 204, and 204 / 255 gives the 0.8 in the green channel.
const glm::vec4 kGold(1.0f, 0.8f, 0.0f, 1.0f);
const glm::vec4 kGreen(0.0f, 1.0f, 0.0f, 1.0f);

// The base size is 36, so 50% gives 18, and closing a size returns to 36. Opening a second size
// without closing the first simply replaces it for the text that follows. In short hex each digit
// is doubled, so #0f0 equals #00ff00, and a fourth pair sets alpha: 80 is 128 / 255.
INSTANTIATE_TEST_SUITE_P(
    Tags, InterfaceRichTextParses,
    ::testing::Values(
        ParseCase{"Plain", "1 250", {Text("1 250")}}, ParseCase{"Empty", "", {}},
        ParseCase{
            "SizesAsTheWeaponBarWritesThem", "<size=40>33<size=35>/s", {Text("33", 40), Text("/s", 35)}},
        ParseCase{"PercentOfTheCurrentSize", "<size=50%>half", {Text("half", 18)}},
        ParseCase{"SizeCloses", "<size=20>a</size>b", {Text("a", 20), Text("b")}},
        ParseCase{"HugeSizeIsCapped", "<size=1e9>x", {Text("x", RichText::kMaximumSize)}},
        ParseCase{
            "HexColour", "<color=#ffcc00>gold</color> plain", {Text("gold", 36, kGold), Text(" plain")}},
        ParseCase{"ShortHexAndAlpha",
                  "<color=#0f0>g<color=#00ff0080>h",
                  {Text("g", 36, kGreen), Text("h", 36, {0.0f, 1.0f, 0.0f, 128.0f / 255.0f})}},
        ParseCase{"NamedColoursAsTheHatsPanelWritesThem",
                  "<color=white>HP: 150</color><color=green>(+50)</color>",
                  {Text("HP: 150"), Text("(+50)", 36, kGreen)}},
        ParseCase{"QuotedNamedColour", "<color=\"green\">x", {Text("x", 36, kGreen)}},
        ParseCase{"SpriteByIndexAsThePricesWriteIt", "<sprite=0>120", {Sprite("coin"), Text("120")}},
        ParseCase{"SpriteByName", "<sprite name=brick> 38", {Sprite("brick"), Text(" 38")}},
        ParseCase{"SpriteByQuotedName", "<sprite name=\"loot\">", {Sprite("loot")}},
        ParseCase{"SpriteTakesTheCurrentSize", "<size=20><sprite=1>", {Sprite("brick", 20)}},
        ParseCase{"LineBreaks", "a\nb", {Text("a"), Break(), Text("b")}},
        ParseCase{"TagNamesIgnoreCase", "<SIZE=10>x</Size>y", {Text("x", 10), Text("y")}},
        ParseCase{"UnmatchedCloseDoesNothing", "</color></size>x", {Text("x")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A rejected tag stays in the text and merges with its neighbours, which is why each pure-text
// case expects one run. In the nested case the first "<size=" becomes text, but parsing resumes at
// the second bracket, so x still gets size 20.
INSTANTIATE_TEST_SUITE_P(
    MalformedShownAsText, InterfaceRichTextParses,
    ::testing::Values(ParseCase{"NoClosingBracket", "a<size=40", {Text("a<size=40")}},
                      ParseCase{"UnknownTag", "<b>bold</b>", {Text("<b>bold</b>")}},
                      ParseCase{"BadNumber", "<size=big>x", {Text("<size=big>x")}},
                      ParseCase{"ZeroSize", "<size=0>x", {Text("<size=0>x")}},
                      ParseCase{"BadColour", "<color=#12345>x", {Text("<color=#12345>x")}},
                      ParseCase{"UnknownColourName", "<color=mauve>x", {Text("<color=mauve>x")}},
                      ParseCase{"SpriteIndexOutOfRange", "<sprite=7>", {Text("<sprite=7>")}},
                      ParseCase{"NegativeSpriteIndex", "<sprite=-1>", {Text("<sprite=-1>")}},
                      ParseCase{"UnknownSpriteName", "<sprite name=dragon>", {Text("<sprite name=dragon>")}},
                      ParseCase{"OpenBracketInsideATag", "<size=<size=20>x", {Text("<size="), Text("x", 20)}},
                      ParseCase{"LoneBrackets", "3 < 4 > 2", {Text("3 < 4 > 2")}},
                      ParseCase{"EmptyTag", "<>", {Text("<>")}},
                      ParseCase{"CloseWithValue", "</size=3>x", {Text("</size=3>x")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterfaceRichText, PlainTextDropsTagsAndKeepsBreaks) {
    // The sprite contributes nothing to the plain text, so "12" follows the newline directly.
    const auto runs = RichText::Parse("<color=red>Room</color>\n<sprite=0><size=20>12", kStyle);
    EXPECT_EQ(RichText::PlainText(runs), "Room\n12");
}

TEST(InterfaceRichText, SurvivesDeepNestingAndLongGarbage) {
    std::string deep;
    // Each round multiplies the size by 0.9, and 2000 rounds would shrink 36 to practically
    // nothing; the result must stop at kMinimumSize. Tags produce no runs of their own, so only
    // the x remains.
    for (int i = 0; i < 2000; ++i)
        deep += "<size=90%><color=#abc>";
    deep += "x";
    const auto runs = RichText::Parse(deep, kStyle);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size, RichText::kMinimumSize);
    // No bracket here is ever closed, so all 5000 characters must survive as text.
    const std::string garbage(5000, '<');
    EXPECT_EQ(RichText::PlainText(RichText::Parse(garbage, kStyle)), garbage);
}

}  // namespace

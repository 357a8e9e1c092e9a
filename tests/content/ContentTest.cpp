/*
 * Goes through the shipped content with the game running: templates, animators, levels, data
 * files, text tables, prices, card pictures and sounds. Some checks compare values directly.
 * Others load a file and drop the result, and rely on TearDown to turn the problems reported on
 * the way into failures. The file lists come from the resources themselves, so a new file is
 * covered without a change here, while the cards and sounds are listed by hand.
 */
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "core/settings/DataFile.h"
#include "platform/animation/AnimatorData.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Parse.h"
#include "platform/resources/Resources.h"
#include "platform/resources/XmlResource.h"
#include "platform/scene/TemplateElement.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace lake {
namespace {

/// Most of these only load things: the fixture fails on whatever is then reported as missing or malformed.
class ContentTest : public GameTest {
protected:
    void SetUp() override { Start(ProfileAtLevel(2)); }
    void TearDown() override {
        // One by one, since a long list would be cut short.
        for (const std::string& fault : TakeProblems().missing) ADD_FAILURE() << fault;
        GameTest::TearDown();
    }
};

/// The XML files in a folder of the content, by their path below it without the ending.
std::vector<std::string> XmlNames(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& path : Resources::List(folder)) {
        // The folder must end in a slash, or the names would begin with one.
        // "templates/kit/button.xml" has 24 characters, and less 10 for the folder and 4 for the
        // ending that leaves the 10 of "kit/button".
        if (path.ends_with(".xml")) names.push_back(path.substr(folder.size(), path.size() - folder.size() - 4));
    }
    return names;
}

// Depth first: the components of a node come before those of its children.
void ForEachComponent(const TemplateElement& node, const std::function<void(const TemplateElement&)>& visit) {
    for (const TemplateElement& component : node.components) visit(component);
    for (const TemplateElement& child : node.children) ForEachComponent(child, visit);
}

/// Every attribute that is named like "textId" or "textIdAfterBuild" holds ids of texts.
void CheckTextIds(const TemplateElement& component) {
    for (const auto& [name, value] : component.attributes) {
        std::vector<int> ids;
        // The name is compared in lower case, so "textId" and "TextId" both match. A value that
        // does not parse as a list of integers is passed over without a failure.
        if (ToLowerAscii(name).find("textid") == std::string::npos || !Parse(value, ids)) continue;
        for (const int id : ids) {
            EXPECT_TRUE(Main().GetGameTextManager().GameTexts().contains(id)) << component.place << ": text " << id;
        }
    }
}

TextTable ReadTable(Language language) {
    // A manager of its own, so that switching the language leaves the running game's texts alone.
    // The table is returned by value, since the manager ends with this function.
    GameTextManager texts;
    texts.ForceSwitchLanguage(language);
    return texts.GameTexts();
}

/// What the code that fills a text in and cuts it up relies on.
std::pair<std::set<std::string>, long> PlaceholdersAndLineEnds(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    // The placeholders form a set, so a translation may reorder or repeat them: "{0} of {1}" and
    // "{1}: {0}" agree. Line ends are counted, so their number has to match exactly.
    return {{std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}}, std::ranges::count(text, '\n')};
}

TEST_F(ContentTest, EveryTemplateBindsAndNamesOnlyTextsThatExist) {
    for (const std::string& name : XmlNames("templates/")) {
        // A piece of the kit, or one with parameters, may be whole only where it is used, and is checked there.
        const bool hasParameters = Resources::ReadText(TemplateFile(name))->find("<Param ") != std::string::npos;
        if (hasParameters || name.starts_with("kit/")) continue;
        Templates::Get().Check(name);
        if (const auto root = ReadTemplate(name)) ForEachComponent(*root, CheckTextIds);
    }
}

TEST_F(ContentTest, EachDialogsTemplateKnowsItsOwnType) {
    for (const std::string_view type : kDialogTypeNames) {
        const std::string path = fmt::format("Prefabs/Dialogs/{}", type);
        // A type without a template of its own is no fault here.
        if (!Templates::Has(path)) continue;
        const TemplateElement root = ReadTemplate(path).value();
        // Only the components of the root are searched, so a "dialogType" further down in the
        // template does not count.
        EXPECT_TRUE(std::ranges::any_of(root.components, [&](const TemplateElement& component) {
            const std::string* named = component.Find("dialogType");
            return named && *named == type;
        })) << path;
    }
}

TEST_F(ContentTest, EveryAnimatorLevelAndDataFileIsWellFormed) {
    for (const std::string& name : XmlNames("animators/")) EXPECT_TRUE(ReadAnimator(name)) << name;
    for (const std::string_view folder : {"levels/", "data/"}) {
        for (const std::string& path : Resources::List(folder)) {
            // Both results are dropped, as a bad file shows up in the problems that TearDown
            // collects.
            if (path.ends_with(".json")) LoadDataFile(path);
            if (path.ends_with(".xml")) ReadXmlResource(path);
        }
    }
}

TEST_F(ContentTest, TheTablesAgreeAndEveryCharacterHasAGlyph) {
    const TextTable english = ReadTable(Language::English);
    // One label serves every text of every language, and just its content changes.
    auto& label = World::Get().Root().AddChild("Label").Add<Text>();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(TextTablePath(language));
        const TextTable table = ReadTable(language);
        // Checked in both directions: here for English ids that the table lacks, and below for ids
        // that English lacks.
        for (const auto& [id, text] : english) EXPECT_TRUE(table.contains(id)) << "text " << id << " is missing";
        for (const auto& [id, text] : table) {
            // An assertion, because english.at(id) below would throw for an unknown id.
            ASSERT_TRUE(english.contains(id)) << "text " << id << " has no English";
            EXPECT_EQ(PlaceholdersAndLineEnds(text), PlaceholdersAndLineEnds(english.at(id))) << "text " << id;
            label.SetText(text);
            // Asking for the size makes the label measure the text, and one that comes out without
            // any width fails.
            EXPECT_GT(label.PreferredSize().x, 0) << "text " << id;
        }
    }
}

// Works on the raw lines, because a table keyed by id keeps one text for each and would no longer
// show the clash. With two lines that begin with "12 ", the second insert returns false and the
// test names that line.
TEST_F(ContentTest, NoTextHidesAnotherOfTheSameId) {
    for (const Language language : kLanguages) {
        const std::string file = Resources::ReadText(TextTablePath(language)).value();
        std::set<int> ids;
        for (const std::string_view line : SplitWords(file, "\r\n")) {
            // Without a space find() gives npos, and the whole line is tried as a number. Lines
            // that do not begin with a number are passed over.
            const std::optional<int> id = Utility::ParseInt(line.substr(0, line.find(' ')));
            EXPECT_TRUE(!id || ids.insert(*id).second) << TextTablePath(language) << ": " << line;
        }
    }
}

TEST_F(ContentTest, EveryBetHasPricesOnEveryLevel) {
    // The second bet opens at level 21, and the third is there by level 46.
    EXPECT_THAT(Economy().GetAvailableStartCoeffs(20), testing::ElementsAre(1));
    EXPECT_THAT(Economy().GetAvailableStartCoeffs(21), testing::ElementsAre(1, 2));
    EXPECT_THAT(Economy().GetAvailableStartCoeffs(46), testing::ElementsAre(1, 2, 3));
    for (int bet = 1; bet <= User::kMaxStartLevelCoeff; ++bet) {
        for (int level = 1; level <= User::MaxCountLevelXml; ++level) {
            // Assertions end the test at the first bad price, which spares thousands of failures
            // with the same cause.
            ASSERT_GT(Economy().GetLaunchCost(bet, level), 0);
            ASSERT_GT(Economy().GetFiveCardCost(bet, level, 0), 0);
            // The index is cast to the enum, so the table of names has to follow the order of its
            // values from 0.
            for (std::size_t type = 0; type < kItemViewTypeNames.size(); ++type) {
                ASSERT_GT(GameResources::Instance().GetBoosterPrice(static_cast<ItemViewType>(type), bet, level), 0);
            }
        }
    }
}

TEST_F(ContentTest, EveryCardAndSoundThatTheGameAsksForByNameExists) {
    const GameResources& resources = GameResources::Instance();
    // Sixteen values, the last three being double faces, so 64 sprites over the four suits.
    const auto values = SplitWords("2 3 4 5 6 7 8 9 10 jack queen king ace jack-queen queen-king king-ace");
    for (const std::string_view suit : SplitWords("clubs diamonds hearts spades")) {
        EXPECT_TRUE(resources.GetCardIconByName(suit)) << suit;
        for (const std::string_view value : values) {
            EXPECT_TRUE(resources.GetCardSpriteByName(fmt::format("{}_{}", value, suit)));
        }
    }
    for (const char* name : {"joker", "card_red", "card_black", "card_shadow"}) {
        EXPECT_TRUE(resources.GetCardSpriteByName(name));
    }
    EXPECT_TRUE(resources.GetCardBackSprite());
    EXPECT_TRUE(resources.GetRegionIconByName("undefined"));

    // Each piece of the list but the last ends in a space. Without it the last name of one piece
    // and the first of the next would run together.
    for (const std::string_view sound :
         SplitWords("button_click show_dialog start_board lose_level click_on_wrong_card miss_turn coins use_undo "
                    "start_combo boosters/rocket_start boosters/magnet_start movements win_dialog")) {
        LoadAudioClip(fmt::format("sounds/{}", sound));
    }
    // The takes are numbered from 0 to 3, the first being
    // "sounds/click_on_right_card/click_on_right_card_0".
    for (int take = 0; take < 4; ++take) LoadAudioClip(fmt::format("sounds/{0}/{0}_{1}", "click_on_right_card", take));
}

}  // namespace

}  // namespace lake

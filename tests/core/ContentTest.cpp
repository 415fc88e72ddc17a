// The built-in texts are held to the lengths their places in the windows and reports were
// designed for.

#include "content/CareerTexts.h"
#include "content/FinancialTexts.h"
#include "content/PlanetTexts.h"
#include "content/ShellTexts.h"
#include "content/SunSignTexts.h"
#include "links/PageAddresses.h"
#include "links/modBanners.h"
#include "tools/Tools.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace orbika::content {
namespace {

using Lengths = std::array<std::size_t, 12>;

// Checks each of the twelve texts against its expected byte count; the message names the table and
// the sign's index, so a failure at index 4 of "positive traits" points at the fifth sign's text.
void ExpectLengths(const std::array<std::string_view, 12>& texts, const Lengths& lengths,
                   const char* what) {
    for (std::size_t s = 0; s < 12; ++s)
        EXPECT_EQ(texts[s].size(), lengths[s]) << what << " of sign " << s;
}

// Holds a text to printable ASCII, bytes 32 through 126: a tab, a line break or any byte of a
// multi-byte character fails it.
bool IsPlainText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c < 127; });
}

TEST(Content, SunSignTraitsHaveTheirLengths) {
    // Sizes are in bytes, indexed by sign from 0 to 11.
    ExpectLengths(kPositiveTraits, {727, 755, 745, 866, 999, 513, 717, 702, 874, 732, 754, 681},
                  "positive traits");
    ExpectLengths(kNegativeTraits, {604, 405, 526, 572, 646, 331, 366, 506, 378, 549, 655, 415},
                  "negative traits");
    for (std::size_t s = 0; s < 12; ++s) {
        EXPECT_TRUE(IsPlainText(kPositiveTraits[s])) << s;
        EXPECT_TRUE(IsPlainText(kNegativeTraits[s])) << s;
    }
}

TEST(Content, FamousPersonsAreCommaSeparatedNamesOfTheirCount) {
    const Lengths lengths = {87, 73, 89, 70, 87, 76, 76, 76, 105, 110, 85, 91};
    const Lengths names = {5, 5, 5, 5, 6, 5, 5, 5, 7, 7, 5, 5};
    ExpectLengths(kFamousPersons, lengths, "famous persons");
    for (std::size_t s = 0; s < 12; ++s) {
        const std::string_view list = kFamousPersons[s];
        // Names are counted as separators plus one, so "A, B, C" holds two ", " and counts 3; a
        // list with one name has no separator and counts 1.
        std::size_t count = 1;
        for (std::size_t at = list.find(", "); at != std::string_view::npos;
             at = list.find(", ", at + 2))
            ++count;
        EXPECT_EQ(count, names[s]) << list;
        // The list must end on a letter, which rules out a trailing comma, blank or full stop.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(list.back()))) << list;
    }
}

TEST(Content, FinancialTextsAreSingleParagraphsOfTheirLengths) {
    ExpectLengths(kFinancialTexts, {658, 671, 938, 691, 687, 843, 691, 797, 688, 619, 605, 931},
                  "financial text");
    // Plain text admits no CR or LF, which keeps each financial text a single paragraph.
    for (std::string_view text : kFinancialTexts)
        EXPECT_TRUE(IsPlainText(text));
}

TEST(Content, CareerTextsHaveTheirParagraphs) {
    // Each list gives the byte length of every paragraph in order, the breaks between them not
    // counted.
    const std::array<std::vector<std::size_t>, 12> paragraphs = {{
        {428, 283},
        {632},
        {383},
        {199, 287, 162},
        {454, 145},
        {746},
        {814},
        {817},
        {829},
        {869},
        {674},
        {501},
    }};
    for (std::size_t s = 0; s < 12; ++s) {
        std::vector<std::size_t> found;
        std::string_view text = kCareerTexts[s];
        // Each found value is a paragraph's length, not an offset, because the text consumed so
        // far, the break included, is removed after each find.
        for (std::size_t at; (at = text.find("\r\n")) != std::string_view::npos;) {
            found.push_back(at);
            text.remove_prefix(at + 2);
        }
        // What follows the last break is the final paragraph; a text with no break yields its
        // whole size as its only entry.
        found.push_back(text.size());
        EXPECT_EQ(found, paragraphs[s]) << "career text of sign " << s;
        // The whole size must be the paragraph lengths plus two bytes per CRLF; for sign 3 that is
        // 199 + 287 + 162 + 2 × 2 = 652.
        EXPECT_EQ(kCareerTexts[s].size(),
                  std::accumulate(paragraphs[s].begin(), paragraphs[s].end(), std::size_t(0)) +
                      2 * (paragraphs[s].size() - 1));
    }
}

TEST(Content, PlanetInterpretationsHaveTheirLengths) {
    // The first two signs have empty Pluto readings; the tool check below requires a reading only
    // for signs that some table row reaches.
    ExpectLengths(kPlutoTexts, {0, 0, 200, 205, 281, 229, 238, 207, 197, 170, 241, 227}, "Pluto");
    ExpectLengths(kJupiterTexts, {224, 208, 233, 179, 286, 246, 211, 188, 261, 181, 193, 199},
                  "Jupiter");
    ExpectLengths(kMercuryTexts, {232, 258, 304, 298, 274, 317, 288, 268, 330, 282, 302, 226},
                  "Mercury");
    ExpectLengths(kVestaTexts, {158, 189, 181, 198, 231, 172, 156, 142, 211, 193, 142, 169},
                  "Vesta");
}

// Every tool of the table has its texts: the About box names it, and a planet-sign tool has its
// introduction and a reading for every sign its table reaches.
TEST(Content, EveryToolHasItsTexts) {
    for (const Tool& tool : Tools()) {
        SCOPED_TRACE(std::string(tool.caption));
        // The caption need only appear somewhere in the About text as a substring.
        EXPECT_NE(kAboutDescription.find(tool.caption), std::string_view::npos);
        if (!tool.planet)
            continue;
        for (const Language language : kLanguages) {
            // intro is a pointer to a member of the shell text set, so this reads this tool's
            // introduction from the given language's set.
            EXPECT_FALSE((ShellTexts(language).*tool.planet->intro).empty());
            // Only signs named by some sign-change row must have a reading, so signs the body
            // never enters may be empty.
            for (const SignChange& row : TableOf(tool.planet->body).Changes)
                EXPECT_FALSE(tool.planet->interpretations(language)[std::size_t(row.Sign)].empty())
                    << "no reading for sign " << int(row.Sign) << " in " << LanguageCode(language);
        }
    }
}

TEST(Content, WindowTextsHaveTheirLengthsAndFixedWords) {
    // Exact byte counts of the English window texts; the offers also keep their fixed opening or
    // closing words.
    EXPECT_EQ(kWelcomeIntro.size(), 181u);
    EXPECT_EQ(kCoBrandOffer.size(), 185u);
    EXPECT_TRUE(kCoBrandOffer.ends_with("Click Here for more info on co-branding."));
    EXPECT_EQ(kFullBrandOffer.size(), 161u);
    EXPECT_TRUE(kFullBrandOffer.starts_with("Home Business Opportunity."));
    EXPECT_TRUE(kFullBrandOffer.ends_with("Click here for more details."));
    EXPECT_EQ(kFinancialIntro.size(), 199u);
    EXPECT_EQ(kCareerIntro.size(), 214u);
    struct Intro {
        std::string_view text;
        std::size_t length;
        std::string_view opening;
    };
    // Each introduction is checked for its byte count and its fixed opening words; the opening
    // also labels the failure.
    for (const Intro& intro : {Intro{kPowerIntro, 349, "Orbika Zodiac Power Sign"},
                               Intro{kLuckyIntro, 296, "Orbika Zodiac Lucky Sign"},
                               Intro{kCommunicationIntro, 329, "Orbika Zodiac Communication Sign"},
                               Intro{kEnergyIntro, 281, "Orbika Zodiac Energy Sign"}}) {
        EXPECT_EQ(intro.text.size(), intro.length) << intro.opening;
        EXPECT_TRUE(intro.text.starts_with(intro.opening)) << intro.opening;
    }
    // The About description is held to a range of 450 to 550 bytes rather than an exact length.
    EXPECT_GE(kAboutDescription.size(), 450u);
    EXPECT_LE(kAboutDescription.size(), 550u);
}

// Every banner, in every language, is its lead-in and the site's address in one sentence, with
// no placeholder left; the English ones read as designed.
TEST(Content, BannersJoinTheirLeadInAndTheSiteInEveryLanguage) {
    const std::string site(SiteAddress());
    // The English banners are built as lead, site address and " Now"; the career forum banner adds
    // its own "Click Here To Visit" phrase and ends with a full stop.
    EXPECT_EQ(MainBannerText(Language::English), std::string(kMainBannerLead) + site + " Now");
    EXPECT_EQ(ForumBannerText(Language::English), std::string(kForumBannerLead) + site + " Now");
    EXPECT_EQ(CareerForumBannerText(Language::English),
              std::string(kCareerForumBannerLead) + "Click Here To Visit " + site + " Now.");
    EXPECT_EQ(AboutHomePageText(Language::English),
              "Click here to visit " + std::string(kHomePageAddress));
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        const ShellTextSet texts = ShellTexts(language);
        for (const auto& [banner, lead] :
             {std::pair{MainBannerText(language), texts.mainBannerLead},
              std::pair{ForumBannerText(language), texts.forumBannerLead},
              std::pair{CareerResultBannerText(language), texts.careerForumBannerLead}}) {
            EXPECT_TRUE(banner.starts_with(lead)) << banner;
            // The search starts after the lead, so an address that occurs only inside the lead
            // text does not pass.
            EXPECT_NE(banner.find(site, lead.size()), std::string::npos) << banner;
            // A '%' left in a banner is taken as a placeholder that was not filled.
            EXPECT_EQ(banner.find('%'), std::string::npos) << banner;
        }
        // The career forum banner is the career result banner with a full stop appended, in every
        // language.
        EXPECT_EQ(CareerForumBannerText(language), CareerResultBannerText(language) + ".");
        EXPECT_NE(AboutHomePageText(language).find(kHomePageAddress), std::string::npos);
    }
}

} // namespace
} // namespace orbika::content

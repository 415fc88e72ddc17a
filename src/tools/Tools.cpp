/*
 * Holds the constant tool table, checks it at compile time, and answers lookups by kind, by
 * command word, for year ranges and for planet texts. Each static_assert turns a missing,
 * duplicated or half-filled row into a build error, so a new ReadingKind needs a row in its own
 * position. ToolOf relies on the row-order check to index the table by IndexOf. YearsOf and
 * PlanetReadingTextsOf reach a planet tool's data through its body and its content references.
 */
#include "tools/Tools.h"

#include "content/Translatable.h"

#include <algorithm>

namespace orbika {

namespace {

// Shared by Financial and Career. RowComplete requires a first year above zero and no later than
// the last for every row that is not a planet tool.
constexpr YearRange kSunSignYears = {1900, 2050};

// Rows must stand in ReadingKind order. The planet rows leave years and savedFile at their
// defaults, because RowComplete demands zero and empty for them.
constexpr std::array<Tool, kToolCount> kTools = {{
    {
        .kind = ReadingKind::Financial,
        .windows = WindowSet::Financial,
        .caption = QT_TRANSLATE_NOOP("Tools", "Financial Astrology"),
        .windowCaption = QT_TRANSLATE_NOOP("Tools", "Orbika Financial Astrology"),
        .place = {0, 0},
        .decorationSign = ZodiacSign::Scorpio,
        .nameRule = NameRule::Financial,
        .commandWord = "financial",
        .commandHelp = "sun sign, its profile and the financial profile",
        .years = kSunSignYears,
        .savedFile = "zod",
    },
    {
        .kind = ReadingKind::Career,
        .windows = WindowSet::Career,
        .caption = QT_TRANSLATE_NOOP("Tools", "Career Astrology"),
        .windowCaption = QT_TRANSLATE_NOOP("Tools", "Orbika Career Astrology"),
        .place = {0, 1},
        .decorationSign = ZodiacSign::Capricorn,
        .nameRule = NameRule::Career,
        .commandWord = "career",
        .commandHelp = "sun sign and the career profile",
        .years = kSunSignYears,
        .savedFile = "cwc",
    },
    {
        .kind = ReadingKind::LuckySign,
        .windows = WindowSet::PlanetSign,
        .caption = QT_TRANSLATE_NOOP("Tools", "Zodiac Lucky Sign"),
        .windowCaption = QT_TRANSLATE_NOOP("Tools", "Orbika Zodiac Lucky Sign"),
        .place = {1, 0},
        .decorationSign = ZodiacSign::Sagittarius,
        .nameRule = NameRule::PlanetSign,
        .commandWord = "lucky",
        .commandHelp = "the Zodiac Lucky Sign: Jupiter's sign",
        .planet =
            PlanetTool{
                .body = Body::Jupiter,
                .entryWindow = "frmZodiacLuckySignMain",
                .resultWindow = "frmZodiacLuckySignDisplay",
                .buttonCaption = QT_TRANSLATE_NOOP("Tools", "Find My Zodiac &Lucky Sign"),
                .menuCommand = "mnuFindMyLuckySign",
                .intro = &content::ShellTextSet::luckyIntro,
                .frameName = "fraLuckySign",
                .frameCaption = QT_TRANSLATE_NOOP("Tools", "Zodiac Lucky Sign"),
                .bodyLineName = "Label9",
                .bodyLine = content::Label::JupiterIsKnownAs,
                .placementName = "Label8",
                .placementLine = content::Label::JupiterIsPlacedIn,
                .signLabelName = "lblLuckySign",
                .interpretations = content::JupiterTexts,
            },
    },
    {
        .kind = ReadingKind::CommunicationSign,
        .windows = WindowSet::PlanetSign,
        .caption = QT_TRANSLATE_NOOP("Tools", "Zodiac Communication Sign"),
        .windowCaption = QT_TRANSLATE_NOOP("Tools", "Orbika Zodiac Communication Sign"),
        .place = {1, 1},
        .decorationSign = ZodiacSign::Cancer,
        .nameRule = NameRule::PlanetSign,
        .commandWord = "communication",
        .commandHelp = "the Zodiac Communication Sign: Mercury's sign",
        .planet =
            PlanetTool{
                .body = Body::Mercury,
                .entryWindow = "frmZodiacCommunicationSignMain",
                .resultWindow = "frmZodiacCommunicationSignDisplay",
                .buttonCaption = QT_TRANSLATE_NOOP("Tools", "Find My Zodiac &Communication Sign"),
                .menuCommand = "mnuFind",
                .intro = &content::ShellTextSet::communicationIntro,
                .frameName = "fraCommunicationSign",
                .frameCaption = QT_TRANSLATE_NOOP("Tools", "Zodiac Communication Sign"),
                .bodyLineName = "Label2",
                .bodyLine = content::Label::MercuryIsKnownAs,
                .placementName = "Label3",
                .placementLine = content::Label::MercuryIsPlacedIn,
                .signLabelName = "lblCommunicationSign",
                .interpretations = content::MercuryTexts,
            },
    },
    {
        .kind = ReadingKind::EnergySign,
        .windows = WindowSet::PlanetSign,
        .caption = QT_TRANSLATE_NOOP("Tools", "Zodiac Energy Sign"),
        .windowCaption = QT_TRANSLATE_NOOP("Tools", "Orbika Zodiac Energy Sign"),
        .place = {1, 2},
        .decorationSign = ZodiacSign::Gemini,
        .nameRule = NameRule::PlanetSign,
        .commandWord = "energy",
        .commandHelp = "the Zodiac Energy Sign: Vesta's sign",
        .planet =
            PlanetTool{
                .body = Body::Vesta,
                .entryWindow = "frmZodiacEnergySignMain",
                .resultWindow = "frmZodiacEnergySignDisplay",
                .buttonCaption = QT_TRANSLATE_NOOP("Tools", "Find My Zodiac &Energy Sign"),
                .menuCommand = "mnuFindSexualitySign",
                .intro = &content::ShellTextSet::energyIntro,
                .frameName = "fraSexualitySign",
                .frameCaption = QT_TRANSLATE_NOOP("Tools", "Zodiac Energy Sign"),
                .bodyLineName = "Label2",
                .bodyLine = content::Label::VestaIsKnownAs,
                .placementName = "Label12",
                .placementLine = content::Label::VestaIsPlacedIn,
                .signLabelName = "lblSexualitySign",
                .interpretations = content::VestaTexts,
            },
    },
    {
        .kind = ReadingKind::PowerSign,
        .windows = WindowSet::PlanetSign,
        .caption = QT_TRANSLATE_NOOP("Tools", "Zodiac Power Sign"),
        .windowCaption = QT_TRANSLATE_NOOP("Tools", "Orbika Zodiac Power Sign"),
        .place = {0, 2},
        .decorationSign = ZodiacSign::Leo,
        .nameRule = NameRule::PlanetSign,
        .commandWord = "power",
        .commandHelp = "the Zodiac Power Sign: Pluto's sign",
        .planet =
            PlanetTool{
                .body = Body::Pluto,
                .entryWindow = "frmZodiacPowerSignMain",
                .resultWindow = "frmZodiacPowerSignDisplay",
                .buttonCaption = QT_TRANSLATE_NOOP("Tools", "Find My Zodiac &Power Sign"),
                .menuCommand = "mnuFindPowerSign",
                .intro = &content::ShellTextSet::powerIntro,
                .frameName = "fraPowerSign",
                .frameCaption = QT_TRANSLATE_NOOP("Tools", "Zodiac Power Sign"),
                .bodyLineName = "Label13",
                .bodyLine = content::Label::PlutoIsKnownAs,
                .placementName = "Label12",
                .placementLine = content::Label::PlutoIsPlacedIn,
                .signLabelName = "lblPowerSign",
                .interpretations = content::PlutoTexts,
            },
    },
}};

// The checks that make a forgotten or half-written row fail the build.

constexpr bool RowsFollowTheKinds() {
    // This check is what makes kTools[IndexOf(kind)] in ToolOf land on the row for that kind.
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        if (IndexOf(kTools[i].kind) != i)
            return false;
    }
    return true;
}
static_assert(RowsFollowTheKinds(), "one row per ReadingKind, in its order");

// A planet part passes only with all nine names and captions non-empty, the intro member pointer
// set, and a body from 0 to kBodyCount - 1.
constexpr bool PlanetPartComplete(const PlanetTool& p) {
    for (const std::string_view text :
         {p.entryWindow, p.resultWindow, p.buttonCaption, p.menuCommand, p.frameName,
          p.frameCaption, p.bodyLineName, p.placementName, p.signLabelName}) {
        if (text.empty())
            return false;
    }
    if (!p.intro)
        return false;
    return int(p.body) >= 0 && int(p.body) < kBodyCount;
}

constexpr bool RowComplete(const Tool& tool) {
    // One flag must agree on three things at once: the window set, the presence of a planet part,
    // and the PlanetSign name rule.
    const bool planetFamily = tool.windows == WindowSet::PlanetSign;
    if (tool.caption.empty() || tool.windowCaption.empty() || tool.commandWord.empty() ||
        tool.commandHelp.empty() || tool.place.row < 0 || tool.place.column < 0)
        return false;
    if (planetFamily != tool.planet.has_value() ||
        planetFamily != (tool.nameRule == NameRule::PlanetSign))
        return false;
    // A planet tool reads the years of its table and saves nothing; the others say theirs.
    if (planetFamily)
        return tool.years.first == 0 && tool.savedFile.empty() && PlanetPartComplete(*tool.planet);
    // Exactly three characters, which is the length ToolOfSavedFile's callers rely on for the end
    // of a file name.
    return tool.years.first > 0 && tool.years.first <= tool.years.last &&
           tool.savedFile.size() == 3;
}
static_assert(std::all_of(kTools.begin(), kTools.end(), RowComplete),
              "every row fills every field its kind of tool needs");

// Compares every pair of rows. With six rows this is fifteen comparisons, evaluated during
// compilation.
template <typename Key> constexpr bool Distinct(Key key) {
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        for (std::size_t j = i + 1; j < kTools.size(); ++j) {
            if (key(kTools[i]) == key(kTools[j]))
                return false;
        }
    }
    return true;
}
static_assert(Distinct([](const Tool& t) { return t.caption; }), "captions differ");
static_assert(Distinct([](const Tool& t) { return t.commandWord; }), "command words differ");
// A tool without an extension is keyed by its caption instead. Otherwise the planet tools' empty
// extensions would all collide, and captions are already asserted distinct.
static_assert(Distinct([](const Tool& t) { return t.savedFile.empty() ? t.caption : t.savedFile; }),
              "saved readings of different tools have different extensions");
// The key stays unique only while columns are below 100: {1, 2} gives 102 and {0, 2} gives 2.
static_assert(Distinct([](const Tool& t) { return t.place.row * 100 + t.place.column; }),
              "each button has a place of its own");
// Rows without a planet part fall back to their caption so they never collide with each other.
static_assert(Distinct([](const Tool& t) { return t.planet ? t.planet->entryWindow : t.caption; }),
              "planet windows have names of their own");
static_assert(Distinct([](const Tool& t) { return t.planet ? t.planet->resultWindow : t.caption; }),
              "planet windows have names of their own");

// Each data file is read by exactly one tool: a table without a row fails here.
constexpr bool EveryBodyHasOneTool() {
    // For each body, counts the rows whose planet part reads it. No reader or two readers both
    // fail the build.
    for (int body = 0; body < kBodyCount; ++body) {
        const auto users = std::count_if(kTools.begin(), kTools.end(), [body](const Tool& t) {
            return t.planet && int(t.planet->body) == body;
        });
        if (users != 1)
            return false;
    }
    return true;
}
static_assert(EveryBodyHasOneTool(), "every planet data file has exactly one tool");

} // namespace

const std::array<Tool, kToolCount>& Tools() {
    return kTools;
}

const Tool& ToolOf(ReadingKind kind) {
    return kTools[IndexOf(kind)];
}

// A linear search with an exact, case-sensitive comparison; an unknown word gives null.
const Tool* ToolOfCommandWord(std::string_view word) {
    const auto tool = std::find_if(kTools.begin(), kTools.end(),
                                   [word](const Tool& t) { return t.commandWord == word; });
    return tool == kTools.end() ? nullptr : &*tool;
}

// A planet tool's years come from its sign table's FirstYear and LastYear, which is why its row
// leaves years at zero.
YearRange YearsOf(const Tool& tool) {
    if (!tool.planet)
        return tool.years;
    const PlanetSignTable& table = TableOf(tool.planet->body);
    return {table.FirstYear, table.LastYear};
}

// The sign indexes both the sign names and the interpretations, Aries at 0. Without a sign, those
// two views are empty, while the body and placement lines are still filled.
PlanetReadingTexts PlanetReadingTextsOf(const PlanetTool& tool, std::optional<ZodiacSign> sign,
                                        content::Language language) {
    return {content::LabelText(tool.bodyLine, language),
            content::LabelText(tool.placementLine, language),
            sign ? content::SignNames(language)[std::size_t(*sign)] : std::string_view(),
            sign ? tool.interpretations(language)[std::size_t(*sign)] : std::string_view()};
}

} // namespace orbika

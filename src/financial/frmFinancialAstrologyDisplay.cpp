/*
 * Builds the two-tab, read-only window for the financial reading held by the host. The sun-sign
 * page is laid out from the kFields table, and the financial page holds a profile text plus twelve
 * label and sentence rows. The constructor builds both pages, adds the banner row and its hot
 * spot, and only then calls Form_Load, which fills every widget from host().readings().financial.
 * Form_Load finds the sun-sign boxes by object name, so the names in kFields must stay unique
 * within the window. FinancialWindows pairs this window with its save window and the matching
 * ReadingState member.
 */
#include "frmFinancialAstrologyDisplay.h"

#include "birth/modBirthData.h"
#include "content/Language.h"
#include "content/Pictures.h"
#include "links/BrandLinks.h"
#include "links/modHelp.h"
#include "platform/ClipboardEmptier.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "reports/ReportWindow.h"
#include "tools/ReadingState.h"
#include "widgets/LinkLabel.h"
#include "widgets/ToolHost.h"
#include "widgets/Widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orbika {

namespace {

constexpr int kPictureSize = 200;

QLineEdit* ReadOnlyLine(QWidget* parent, const char* objectName) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setReadOnly(true);
    return box;
}

// Makes a read-only multi-line box whose height is fixed to a given number of text lines.
QPlainTextEdit* ReadOnlyText(QWidget* parent, const QString& objectName, int lines) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With 15-pixel line spacing and 6 lines, the height is 15 × 6 + 12 = 102 pixels. The extra 12
    // pixels sit beyond the text lines.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

// Field captions and the text boxes beside them, in the order the page shows them. The captions
// are marked for the window's tr().
struct Field {
    // The untranslated source text; tr() is applied where the caption is shown.
    const char* caption;
    // The object name of the box. It starts with "txt", and the caption's name is made by
    // replacing those three letters with "lbl".
    const char* box;
    // The SunSignProfile member whose text Form_Load copies into the box.
    std::string SunSignProfile::*value;
    // Chooses a QPlainTextEdit instead of a QLineEdit.
    bool multiLine;
};

// Order matters. The eight single-line fields must come first, because the famous-people row is
// placed below the last row they used. The two trait fields fill trait columns left to right, so
// Positive shows left of Negative.
constexpr std::array<Field, 11> kFields = {{
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Element"), "txtElement",
     &SunSignProfile::Element, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Ruling Planet"), "txtRulingPlanet",
     &SunSignProfile::RulingPlanet, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Lucky Number"), "txtLuckyNumber",
     &SunSignProfile::LuckyNumber, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Lucky Color"), "txtLuckyColor",
     &SunSignProfile::LuckyColor, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Lucky Day"), "txtLuckyDay",
     &SunSignProfile::LuckyDay, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Compatibility"), "txtCompatibility",
     &SunSignProfile::Compatibility, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "BirthStone"), "txtBirthStone",
     &SunSignProfile::BirthStone, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Quality"), "txtQuality",
     &SunSignProfile::Quality, false},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay",
                       "Famous Personalities Born Under this Sign"),
     "txtFamousPersons", &SunSignProfile::FamousPersons, true},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Positive Traits"),
     "txtPositiveTraits", &SunSignProfile::PositiveTraits, true},
    {QT_TRANSLATE_NOOP("orbika::frmFinancialAstrologyDisplay", "Negative Traits"),
     "txtNegativeTraits", &SunSignProfile::NegativeTraits, true},
}};

} // namespace

frmFinancialAstrologyDisplay::frmFinancialAstrologyDisplay(ToolHost& host, ToolWindow* entry)
    : ReadingResultWindow(host, ReadingKind::Financial,
                          QStringLiteral("frmFinancialAstrologyDisplay"), entry,
                          FinancialWindows()) {
    mnuPrint()->setEnabled(false); // offered on the button only

    m_tabs = new QTabWidget(body());
    m_tabs->setObjectName(QStringLiteral("TS"));
    m_tabs->setAccessibleName(tr("Profile pages"));
    m_tabs->addTab(buildSunSignPage(), tr("Sun Sign Profile"));
    m_tabs->addTab(buildFinancialPage(), tr("Financial Profile"));
    bodyLayout()->addWidget(m_tabs);

    // insertWidget(1, …) puts the hot spot second in the row that finishLayout returns.
    QHBoxLayout* buttons = finishLayout(QStringLiteral("Label61"), Q(ForumBannerText()));
    // A small caption-less hot spot beside the banner.
    auto* hotSpot = new LinkLabel(QStringLiteral("Label13"), QString(), body());
    hotSpot->setFixedSize(5, 13);
    // With no visible caption, the accessible name is the only name a screen reader gets.
    hotSpot->setAccessibleName(tr("Full-brand offer"));
    ConnectLink(hotSpot, host.platform(), Page::FullBrand);
    buttons->insertWidget(1, hotSpot);

    // Must run last, because it dereferences every member widget and looks up the boxes by name.
    Form_Load();
}

QWidget* frmFinancialAstrologyDisplay::buildSunSignPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraStarUserSignDetails"));

    m_picSign = MakeLabel(page, QStringLiteral("picSign"));
    m_picSign->setFixedSize(kPictureSize, kPictureSize);
    m_picSign->setAccessibleName(tr("Sign picture"));
    m_lblStarSign = MakeLabel(page, QStringLiteral("lblStarSign"), tr("Star Sign"));
    m_lblStarSign->setAlignment(Qt::AlignCenter);
    QFont signFont = m_lblStarSign->font();
    signFont.setBold(true);
    signFont.setPointSizeF(signFont.pointSizeF() * 1.6);
    m_lblStarSign->setFont(signFont);

    auto* picture = new QVBoxLayout;
    picture->addWidget(m_picSign, 0, Qt::AlignHCenter);
    picture->addStretch(1);

    // The sign's name and the eight one-line fields in two columns beside the picture, then the
    // famous people, then the two trait paragraphs side by side: compact enough for a
    // 1366 x 768 screen.
    auto* fields = new QGridLayout;
    fields->addWidget(m_lblStarSign, 0, 0, 1, 4);
    auto* traits = new QGridLayout;
    int lineFields = 0;
    int traitColumn = 0;
    int fieldRows = 0;
    for (const Field& field : kFields) {
        // field.box + 3 skips "txt", so "txtElement" gives "lblElement".
        auto* caption = MakeLabel(page, QStringLiteral("lbl%1").arg(QLatin1String(field.box + 3)),
                                  tr(field.caption));
        // Comparing against a string_view compares the characters rather than the pointer.
        const bool famous = field.box == std::string_view("txtFamousPersons");
        QWidget* box = field.multiLine ? static_cast<QWidget*>(ReadOnlyText(
                                             page, QLatin1String(field.box), famous ? 2 : 6))
                                       : static_cast<QWidget*>(ReadOnlyLine(page, field.box));
        caption->setBuddy(box);
        box->setAccessibleName(tr(field.caption));
        if (!field.multiLine) {
            // Line fields 0 to 3 go to rows 1 to 4 in column 0, and fields 4 to 7 go to rows 1 to
            // 4 in column 2. Row 0 holds the sign name, so fieldRows ends at 5.
            const int row = 1 + lineFields % 4;
            const int column = (lineFields / 4) * 2;
            fields->addWidget(caption, row, column);
            fields->addWidget(box, row, column + 1);
            ++lineFields;
            fieldRows = std::max(fieldRows, row + 1);
        } else if (famous) {
            // With eight line fields, the caption lands on row 5 and the box on row 6, both
            // spanning all four columns.
            fields->addWidget(caption, fieldRows, 0, 1, 4);
            fields->addWidget(box, fieldRows + 1, 0, 1, 4);
        } else {
            traits->addWidget(caption, 0, traitColumn);
            traits->addWidget(box, 1, traitColumn);
            ++traitColumn;
        }
    }
    // Only the box columns stretch, so the captions keep their natural width.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    // The stretch row below the famous-people box keeps the fields packed at the top.
    fields->setRowStretch(fieldRows + 2, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(picture);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(traits);
    layout->addStretch(1);
    return page;
}

QWidget* frmFinancialAstrologyDisplay::buildFinancialPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraFinancialAstrology"));

    m_txtFinancialProfile = ReadOnlyText(page, QStringLiteral("txtFinancialProfile"), 5);
    m_txtFinancialProfile->setAccessibleName(tr("Financial profile"));
    EmptyClipboardOnUse(m_txtFinancialProfile, host().platform());

    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(2);
    // Twelve rows, matching the member arrays and the loop in Form_Load.
    for (int i = 0; i < 12; ++i) {
        auto* label = MakeLabel(page, IndexedName("lblLabel", i));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        auto* sentence = MakeLabel(page, IndexedName("lblFinancialProfileAttributes", i));
        sentence->setWordWrap(true);
        sentence->setPrefersOneLine(true);
        // Level with the first line of a sentence that wraps.
        rows->addWidget(label, i, 0, Qt::AlignTop);
        rows->addWidget(sentence, i, 1);
        m_lblLabel[std::size_t(i)] = label;
        m_lblAttributes[std::size_t(i)] = sentence;
    }
    // Extra width is split 1:5, so the sentences get five times what the labels get.
    rows->setColumnStretch(0, 1);
    rows->setColumnStretch(1, 5);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_txtFinancialProfile);
    layout->addLayout(rows);
    layout->addStretch(1);
    return page;
}

void frmFinancialAstrologyDisplay::Form_Load() {
    const FinancialReading& reading = host().readings().financial;
    const content::Language language = content::DisplayLanguage();
    // The sign's enumerator value indexes the name table. With no sign, the label is cleared.
    const QString sign =
        reading.Sign ? Q(content::SignNames(language)[std::size_t(*reading.Sign)]) : QString();
    m_lblStarSign->setText(sign);
    for (const Field& field : kFields) {
        // The pointer to member picks the string. The box is tried as a line edit first and then
        // as a plain text box, matching the type that multiLine chose.
        const QString text = Q(reading.SunSign.*field.value);
        if (auto* line = findChild<QLineEdit*>(QLatin1String(field.box)))
            line->setText(text);
        else if (auto* box = findChild<QPlainTextEdit*>(QLatin1String(field.box)))
            box->setPlainText(text);
    }
    // With no sign, the picture is neither shown nor changed.
    if (reading.Sign) {
        m_picSign->setVisible(true);
        m_picSign->setPixmap(SignPicture(int(*reading.Sign), kPictureSize));
        m_picSign->setAccessibleName(tr("Picture of %1").arg(sign));
    }
    m_txtFinancialProfile->setPlainText(Q(reading.Financial.Text));
    for (std::size_t i = 0; i < 12; ++i) {
        m_lblLabel[i]->setText(CaptionText(Q(content::FinancialAttributeLabels(language)[i])));
        m_lblAttributes[i]->setText(Q(reading.Financial.Attributes[i].Sentence));
    }
    // Each load starts on the sun-sign tab.
    m_tabs->setCurrentIndex(0);
}

// Returns a reference to a variable-template instance with static storage, so the reference stays
// valid.
const ReadingWindowsTrait& FinancialWindows() {
    return kReadingWindows<frmFinancialAstrologyDisplay, frmFinancialAstrologySave,
                           &ReadingState::financial>;
}

} // namespace orbika

/*
 * Builds the Career result window and fills it from a career reading. The constructor lays out one
 * framed group: a heading and sign label over the main text and sign picture, then twelve
 * attribute labels, each beside its sentence. It ends by showing the host's current career
 * reading. DisplayCareerProfile later overwrites the sign label, the picture and the thirteen text
 * labels. Slot 0 of m_lblDisplay is the main text, and slots 1 to 12 follow the order of the
 * profile's Attributes array.
 */
#include "frmCareerAstrologyDisplay.h"

#include "birth/modBirthData.h"
#include "content/Language.h"
#include "content/Pictures.h"
#include "links/BrandLinks.h"
#include "links/modHelp.h"
#include "platform/Text.h"
#include "reports/ReportWindow.h"
#include "tools/ReadingState.h"
#include "widgets/LinkLabel.h"
#include "widgets/ToolHost.h"
#include "widgets/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace orbika {

namespace {
// Side of the square sign picture in pixels, used both for its fixed size and for every pixmap
// loaded into it.
constexpr int kPictureSize = 200;
constexpr int kTextWidth = 416;  // 6240 twips
constexpr int kTextHeight = 200; // 3000 twips
} // namespace

frmCareerAstrologyDisplay::frmCareerAstrologyDisplay(ToolHost& host, ToolWindow* entry)
    : ReadingResultWindow(host, ReadingKind::Career, QStringLiteral("frmCareerAstrologyDisplay"),
                          entry, CareerWindows()) {
    QWidget* page = body();

    auto* frame = new QGroupBox(tr("Orbika Career Astrology Result"), page);
    frame->setObjectName(QStringLiteral("Frame1"));

    auto* heading = MakeLabel(frame, IndexedName("lblLabel", 0), tr("Your Career Profile"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // The heading is 1.3 times the default point size, and the sun-sign label reuses this font so
    // both headings match.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    m_lblSunSign = MakeLabel(frame, IndexedName("lblSunSign", 0), tr("Your Sun Sign"));
    m_lblSunSign->setFont(headingFont);
    m_lblSunSign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_lblDisplay[0] = MakeLabel(frame, IndexedName("lblDisplay", 0),
                                tr("Your career profile is shown here once you have asked for a "
                                   "reading."));
    m_lblDisplay[0]->setWordWrap(true);
    m_lblDisplay[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDisplay[0]->setMinimumSize(kTextWidth, kTextHeight);

    m_picSunSign = MakeLabel(frame, IndexedName("picSunSign", 0));
    m_picSunSign->setFixedSize(kPictureSize, kPictureSize);
    // Until a reading is shown, the picture holds the application icon at the picture size.
    m_picSunSign->setPixmap(AppIconPixmap(kPictureSize));
    m_picSunSign->setAccessibleName(tr("Sign picture"));

    auto* top = new QGridLayout;
    top->addWidget(heading, 0, 0);
    top->addWidget(m_lblSunSign, 0, 1);
    top->addWidget(m_lblDisplay[0], 1, 0);
    top->addWidget(m_picSunSign, 1, 1, Qt::AlignRight | Qt::AlignTop);
    top->setColumnStretch(0, 1);

    auto* attributes = new QGridLayout;
    // k runs from 1 to 12 because index 0 of both label series is taken by the heading and the
    // main text; k - 1 picks the attribute's label from the display language's table.
    for (int k = 1; k <= 12; ++k) {
        auto* label = MakeLabel(
            frame, IndexedName("lblLabel", k),
            Q(content::CareerAttributeLabels(content::DisplayLanguage())[std::size_t(k - 1)]));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        CachedLabel* sentence = MakeLabel(frame, IndexedName("lblDisplay", k), tr("-"));
        sentence->setWordWrap(true);
        sentence->setPrefersOneLine(true);
        // A sentence that wraps starts level with its label.
        sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_lblDisplay[std::size_t(k)] = sentence;
        // Each sentence beside its label, in two columns of six: dense enough for the whole
        // result to fit a 1366 x 768 screen.
        const int column = k <= 6 ? 0 : 2;
        // Worked layout: k = 7 lands in column 2, row 0, level with k = 1; k = 12 lands in column
        // 2, row 5. Each sentence sits one column to the right of its label.
        const int row = (k - 1) % 6;
        attributes->addWidget(label, row, column, Qt::AlignTop);
        attributes->addWidget(sentence, row, column + 1);
    }
    attributes->setHorizontalSpacing(8);
    attributes->setVerticalSpacing(2);
    attributes->setColumnMinimumWidth(2, 0);
    // Only the sentence columns 1 and 3 take extra width; the label columns keep their natural
    // width.
    attributes->setColumnStretch(1, 1);
    attributes->setColumnStretch(3, 1);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(top);
    frameLayout->addLayout(attributes);

    bodyLayout()->addWidget(frame);
    finishLayout(QStringLiteral("Label14"), Q(CareerResultBannerText()));

    // Also when loaded again after its report closes: it shows the reading the report showed.
    DisplayCareerProfile(host.readings().career);
}

void frmCareerAstrologyDisplay::DisplayCareerProfile(const CareerReading& reading) {
    // Without a profile, which happens when the month gave no sign, every label keeps its current
    // text.
    if (!reading.Profile)
        return;
    const CareerProfile& profile = *reading.Profile;
    const QString sign =
        Q(content::SignNames(content::DisplayLanguage())[std::size_t(profile.Sign)]);
    m_lblSunSign->setText(sign);
    // The sign's enum value selects the picture.
    m_picSunSign->setPixmap(SignPicture(int(profile.Sign), kPictureSize));
    m_picSunSign->setAccessibleName(tr("Picture of %1").arg(sign));
    // Paragraphs are held with CR LF between them; a label breaks lines at LF alone.
    m_lblDisplay[0]->setText(Q(profile.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Attribute a goes to label a + 1, since label 0 holds the main text.
    for (std::size_t a = 0; a < 12; ++a)
        m_lblDisplay[a + 1]->setText(Q(profile.Attributes[a].Sentence));
}

const ReadingWindowsTrait& CareerWindows() {
    return kReadingWindows<frmCareerAstrologyDisplay, frmCareerAstrologySave,
                           &ReadingState::career>;
}

} // namespace orbika

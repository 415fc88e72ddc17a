/*
 * Builds the welcome panel as one centred column of labels in a grid: the heading and introduction
 * first, then one link per tool. The panel filters its own events and each caption's. Mouse motion
 * over a tool caption underlines it and is swallowed, motion over the bare panel clears every
 * underline, and a left release on a tool caption emits toolAsked with its kind. Each link's
 * clicked signal emits the same signal, for activation without the mouse.
 */
#include "WelcomePanel.h"

#include "content/Language.h"
#include "platform/Text.h"
#include "tools/Tools.h"
#include "widgets/LinkLabel.h"
#include "widgets/ToolText.h"
#include "widgets/Widgets.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace orbika {

namespace {

// The font is replaced only when the underline actually changes, so repeated moves over the same
// caption cost nothing.
void SetUnderlined(QLabel* caption, bool underlined) {
    QFont font = caption->font();
    if (font.underline() == underlined)
        return;
    font.setUnderline(underlined);
    caption->setFont(font);
}

} // namespace

WelcomePanel::WelcomePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picMain"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xf6, 0xf3, 0xea));
    colours.setColor(QPalette::WindowText, QColor(0x22, 0x22, 0x33));
    colours.setColor(QPalette::Link, QColor(0x1a, 0x55, 0x9e));
    setPalette(colours);
    // The panel watches its own events, so motion over its bare area can clear the underlines.
    installEventFilter(this);

    // The captions stand in a centred column; the columns beside it take the spare width.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setVerticalSpacing(10);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    // Column 1 holds every caption. Columns 0 and 2 stretch equally, so the column stays centred
    // and is never narrower than 620 pixels.
    layout->setColumnMinimumWidth(1, 620);
    layout->setRowStretch(0, 1);

    QLabel* heading = addCaption(new CachedLabel(tr("Welcome to Orbika Finance Astrology"), this));
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.6);
    heading->setFont(font);
    addCaption(new CachedLabel(
        TwoLines(Q(content::ShellTexts(content::DisplayLanguage()).welcomeIntro)), this));
    // rowCount() is the next free row, so this reserves an empty 12-pixel row as a gap before the
    // next caption.
    layout->setRowMinimumHeight(layout->rowCount(), 12);
    addCaption(
        new CachedLabel(tr("Orbika Finance Astrology includes the following programs"), this));
    layout->setRowMinimumHeight(layout->rowCount(), 12);

    for (const Tool& tool : Tools()) {
        // A link for screen readers, whose press action opens the tool; the keyboard has the tool
        // buttons, so it takes no focus.
        const QString caption = ToolText(tool.caption);
        auto* link = new LinkLabel(QString(), caption, this);
        link->setWordWrap(false);
        link->setFocusPolicy(Qt::NoFocus);
        link->setAccessibleDescription(tr("Opens %1").arg(caption));
        const ReadingKind kind = tool.kind;
        // The kind is captured by value, so the lambda does not depend on the loop's tool
        // reference.
        connect(link, &LinkLabel::clicked, this, [this, kind] { emit toolAsked(kind); });
        // Recorded before addCaption, because addCaption asks toolOf whether the label is a tool
        // caption to choose its size policy and alignment.
        m_toolCaptions.push_back({link, kind});
        addCaption(link);
    }
    layout->setRowStretch(layout->rowCount(), 2);
}

QLabel* WelcomePanel::addCaption(QLabel* caption) {
    caption->setObjectName(IndexedName("lblCaption", int(m_captions.size())));
    caption->setAlignment(Qt::AlignCenter);
    caption->setMouseTracking(true);
    caption->installEventFilter(this);
    m_captions.push_back(caption);
    auto* layout = static_cast<QGridLayout*>(this->layout());
    if (toolOf(caption)) {
        // A tool caption is only as wide as its text, so the bare panel beside it counts as
        // panel for the hover rule.
        caption->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        layout->addWidget(caption, layout->rowCount(), 1, Qt::AlignHCenter);
    } else {
        layout->addWidget(caption, layout->rowCount(), 1);
    }
    return caption;
}

// Linear search by pointer. The returned pointer points into m_toolCaptions and is valid only
// while that vector does not grow.
const ReadingKind* WelcomePanel::toolOf(QObject* caption) const {
    for (const ToolCaption& tool : m_toolCaptions) {
        if (tool.label == caption)
            return &tool.kind;
    }
    return nullptr;
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::MouseMove) {
        for (QLabel* caption : m_captions)
            SetUnderlined(caption, false);
        return false;
    }
    // Events of widgets that are not captions go to the base class unchanged.
    const auto caption = std::find(m_captions.begin(), m_captions.end(), watched);
    if (caption == m_captions.end())
        return QWidget::eventFilter(watched, event);
    const ReadingKind* kind = toolOf(watched);
    if (event->type() == QEvent::MouseMove) {
        if (kind)
            SetUnderlined(*caption, true);
        return true; // the panel underneath must not see it, or it would clear the underline
    }
    // Only tool captions react to a left release; heading captions pass it on.
    if (kind && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit toolAsked(*kind);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orbika

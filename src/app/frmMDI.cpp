/*
 * Builds the main window: a menu bar, a banner strip, the tool-button strip, a stacked client area
 * that shows either the welcome panel or the MDI area, and a bottom strip with the offer link and
 * Exit. Opening a tool first closes every tool window, reports then results then entries, and then
 * creates the entry window from the registry and shows the MDI area. Saved files take the same
 * path. Focus changes switch the window's own access keys off while focus is inside a tool window,
 * and scroll the focused control into view. Files handed over by later starts wait until no modal
 * dialog is up.
 */
#include "frmMDI.h"

#include "ToolRegistry.h"
#include "WelcomePanel.h"
#include "content/Language.h"
#include "content/Pictures.h"
#include "content/ShellTexts.h"
#include "links/frmAbout.h"
#include "links/modHelp.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "reports/SavedReadingFiles.h"
#include "tools/Tools.h"
#include "widgets/LinkLabel.h"
#include "widgets/Messages.h"
#include "widgets/ToolText.h"
#include "widgets/ToolWindow.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace orbika {

namespace {

// Designed sizes, in pixels at 96 dpi (the design's twips divided by 15).
constexpr int kBannerHeight = 37;
constexpr int kToolStripHeight = 92;
constexpr int kToolButtonWidth = 206;
constexpr int kToolButtonHeight = 33;
constexpr int kBottomStripHeight = 49;
// Side of the square sign picture beside each tool button. It sizes both the spacer and the
// picture drawn into it.
constexpr int kDecorationSize = 28;

// The tool buttons' frame. It paints the small sign pictures beside the buttons itself: they are
// decoration only, and a picture widget would be announced by screen readers.
class ButtonContainer : public QWidget {
public:
    using QWidget::QWidget;

    // The spacer belongs to the grid layout that receives it. Only its geometry is read here, at
    // paint time.
    void addDecoration(QSpacerItem* place, QPixmap picture) {
        m_decorations.emplace_back(place, std::move(picture));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        for (const auto& [place, picture] : m_decorations) {
            // deviceIndependentSize divides by the pixmap's device pixel ratio, so a high-density
            // picture is drawn at its logical size, centred in the spacer's cell.
            const QSize size = picture.deviceIndependentSize().toSize();
            painter.drawPixmap(
                QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, place->geometry()),
                picture);
        }
    }

private:
    std::vector<std::pair<QSpacerItem*, QPixmap>> m_decorations;
};

} // namespace

frmMDI::frmMDI(Platform& platform, QWidget* parent) : QMainWindow(parent), m_platform(platform) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(Q(kMainWindowCaption));

    buildMenus();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_stack = new QStackedWidget(central);
    m_stack->setObjectName(QStringLiteral("clientArea"));
    // The welcome panel, added first, becomes the current page. setWelcomeVisible switches between
    // it and the MDI area.
    m_stack->addWidget(buildWelcomePanel());
    m_stack->addWidget(m_mdiArea);

    layout->addWidget(buildBannerStrip());
    layout->addWidget(buildToolStrip());
    // Stretch 1 gives the client area all spare height; the strips keep their minimum heights.
    layout->addWidget(m_stack, 1);
    layout->addWidget(buildBottomStrip());
    setCentralWidget(central);

    // The designed 800 x 600, but never more than the screen offers: at a large scale factor
    // the logical screen can be smaller, and tool windows then scroll inside the client area.
    const QSize available = screen() ? screen()->availableSize() : QSize(800, 600);
    // With an available 1536 x 824 the minimum is 800 x 600 and the start size 1024 x 768. With
    // 720 x 540 both become 720 x 540.
    setMinimumSize(std::min(800, available.width()), std::min(600, available.height()));
    resize(std::min(1024, available.width()), std::min(768, available.height()));

    auto* closeTool = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    // Closes only an active, visible sub-window, and nothing while the welcome panel is shown.
    connect(closeTool, &QShortcut::activated, this, [this] {
        QMdiSubWindow* active = m_mdiArea->activeSubWindow();
        if (!isWelcomeVisible() && active && active->isVisible())
            active->close();
    });
    // The connection is kept so the destructor can break it before the widget is torn down.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { focusChanged(now); });
    m_cmdSelectOption[0]->setFocus();
}

frmMDI::~frmMDI() {
    // Hiding the children while QWidget's destructor runs moves the focus; by then this is no
    // longer a frmMDI to tell.
    disconnect(m_focusWatch);
}

void frmMDI::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // With WindowShortcut context, Ctrl+Q works anywhere in this window, including inside tool
    // sub-windows.
    QAction* exit = AddNamedAction(file, "mnuExit", tr("E&xit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setShortcutContext(Qt::WindowShortcut);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    AddSharedMenus(bar, m_platform, kMainHelpNames, [this] { showAbout(); });
    // Menu titles, without separators, are kept for setOwnKeysLive, which strips and restores
    // their access keys.
    for (QAction* title : bar->actions()) {
        if (!title->isSeparator())
            m_menuTitles << title;
    }
    // Null when the shared menus add no action of that name; setOwnKeysLive checks for it.
    m_mnuOnline = bar->findChild<QAction*>(QStringLiteral("mnuOnline"));
}

QWidget* frmMDI::buildBannerStrip() {
    m_bannerStrip = new QWidget(this);
    m_bannerStrip->setObjectName(QStringLiteral("Picture6"));
    m_bannerStrip->setMinimumHeight(kBannerHeight);
    m_bannerStrip->setAutoFillBackground(true);
    m_bannerStrip->setCursor(Qt::PointingHandCursor);
    QPalette palette = m_bannerStrip->palette();
    palette.setColor(QPalette::Window, QColor(0x1b, 0x24, 0x4a));
    palette.setColor(QPalette::WindowText, QColor(0xf3, 0xd3, 0x7a));
    palette.setColor(QPalette::Link, QColor(0xf3, 0xd3, 0x7a));
    m_bannerStrip->setPalette(palette);
    // Clicks on the strip around the label are caught in eventFilter, so the whole strip acts as
    // the banner link.
    m_bannerStrip->installEventFilter(this);

    auto* banner =
        new LinkLabel(QStringLiteral("lblOrbikaBanner"), Q(MainBannerText()), m_bannerStrip);
    banner->setWordWrap(false);
    banner->setAlignment(Qt::AlignCenter);
    ConnectLink(banner, m_platform, Page::Home);

    auto* layout = new QHBoxLayout(m_bannerStrip);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(banner, 1, Qt::AlignCenter);
    return m_bannerStrip;
}

QWidget* frmMDI::buildToolStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setMinimumHeight(kToolStripHeight);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, QColor(0x2b, 0x36, 0x68));
    strip->setPalette(palette);

    auto* container = new ButtonContainer(strip);
    container->setObjectName(QStringLiteral("picButtonContainer"));
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 6, 0, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    for (const Tool& tool : Tools()) {
        // IndexOf gives the button's slot in m_cmdSelectOption and the index passed to
        // cmdSelectOption_Click, whatever the tool's position in Tools().
        const int index = int(IndexOf(tool.kind));
        auto* button = new QPushButton(ToolText(tool.caption), container);
        button->setObjectName(IndexedName("cmdSelectOption", index));
        button->setMinimumSize(kToolButtonWidth, kToolButtonHeight);
        button->setAccessibleName(button->text());
        button->setAutoDefault(true); // Enter presses it, as Space does
        connect(button, &QPushButton::clicked, this,
                [this, index] { cmdSelectOption_Click(index); });
        m_cmdSelectOption[std::size_t(index)] = button;

        auto* picture = new QSpacerItem(kDecorationSize, kDecorationSize, QSizePolicy::Fixed,
                                        QSizePolicy::Fixed);
        container->addDecoration(picture,
                                 SignDecoration(int(tool.decorationSign), kDecorationSize));

        // Each place spans two grid columns: the picture at column*2 and the button at column*2+1.
        // Row 1, column 2 puts the picture in column 4 and the button in column 5.
        grid->addItem(picture, tool.place.row, tool.place.column * 2);
        grid->addWidget(button, tool.place.row, tool.place.column * 2 + 1);
    }
    // Tab goes along the rows, whatever the order of the tools.
    std::array<const Tool*, kToolCount> byPlace{};
    std::transform(Tools().begin(), Tools().end(), byPlace.begin(),
                   [](const Tool& tool) { return &tool; });
    // Places are sorted by row, then by column. Each button is then chained after the one before
    // it in that order.
    std::sort(byPlace.begin(), byPlace.end(), [](const Tool* a, const Tool* b) {
        return std::pair(a->place.row, a->place.column) < std::pair(b->place.row, b->place.column);
    });
    for (std::size_t i = 1; i < byPlace.size(); ++i)
        setTabOrder(m_cmdSelectOption[IndexOf(byPlace[i - 1]->kind)],
                    m_cmdSelectOption[IndexOf(byPlace[i]->kind)]);

    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container, 0, Qt::AlignCenter);
    return strip;
}

QWidget* frmMDI::buildWelcomePanel() {
    m_picMain = new WelcomePanel(this);
    connect(m_picMain, &WelcomePanel::toolAsked, this,
            [this](ReadingKind kind) { cmdSelectOption_Click(int(IndexOf(kind))); });
    return m_picMain;
}

QWidget* frmMDI::buildBottomStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("PicCoBrand"));
    strip->setMinimumHeight(kBottomStripHeight);

    const QString offerText = Q(content::ShellTexts(content::DisplayLanguage()).fullBrandOffer);
    // The label shows the offer on two lines, while screen readers get the one-line text as its
    // name.
    auto* offer = new LinkLabel(QStringLiteral("Label7"), TwoLines(offerText), strip);
    offer->setWordWrap(false);
    offer->setAccessibleName(offerText);
    ConnectLink(offer, m_platform, Page::FullBrand);

    auto* exit = new QPushButton(tr("&Exit"), strip);
    exit->setObjectName(QStringLiteral("cmdMdiExit"));
    exit->setAccessibleName(tr("Exit"));
    exit->setAutoDefault(true);
    m_cmdMdiExit = exit;
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(12, 6, 8, 6);
    layout->addWidget(offer, 1);
    layout->addSpacing(24);
    layout->addWidget(exit, 0, Qt::AlignVCenter);
    return strip;
}

void frmMDI::setWelcomeVisible(bool visible) {
    // The cast gives both branches of the conditional one pointer type.
    m_stack->setCurrentWidget(visible ? m_picMain : static_cast<QWidget*>(m_mdiArea));
}

bool frmMDI::isWelcomeVisible() const {
    return m_stack->currentWidget() == m_picMain;
}

void frmMDI::addToolWindow(ToolWindow* window) {
    // The tool window is itself the sub-window, which is why toolWindows can cast the area's
    // sub-windows to ToolWindow.
    m_mdiArea->addSubWindow(window);
    const ReadingKind kind = window->kind();
    connect(window, &ToolWindow::unloaded, this, [this, kind] {
        // Queued: the window that comes forward is shown only after this one has closed.
        QTimer::singleShot(0, this, [this, kind] { settleFocus(kind); });
    });
    // The window is centred horizontally at the top of the viewport. With a viewport of 1000 and a
    // window of 600, left is 200. A window wider than the viewport is held at 0 by the max.
    window->fitToBody();
    const int left = std::max(0, (m_mdiArea->viewport()->width() - window->width()) / 2);
    window->move(left, 0);
}

void frmMDI::bringIntoView(ToolWindow* window) {
    setWelcomeVisible(false);
    window->show();
    window->raise();
    m_mdiArea->setActiveSubWindow(window);
}

// Returns the first match in creation order. Unloaded windows are never returned, because
// toolWindows skips them.
ToolWindow* frmMDI::loadedWindow(ReadingKind kind, ToolWindowRole role) const {
    for (ToolWindow* window : toolWindows()) {
        if (window->kind() == kind && window->role() == role)
            return window;
    }
    return nullptr;
}

// Only visible windows count. A null except leaves every window in.
bool frmMDI::otherToolWindowShown(const ToolWindow* except) const {
    const QList<ToolWindow*> windows = toolWindows();
    return std::any_of(windows.begin(), windows.end(), [except](const ToolWindow* window) {
        return window != except && window->isVisible();
    });
}

void frmMDI::showAbout() {
    frmAbout about(m_platform);
    m_platform.runModal(about);
}

QList<ToolWindow*> frmMDI::toolWindows() const {
    QList<ToolWindow*> windows;
    // Sub-windows that are not ToolWindows, or have already unloaded, are left out, even while the
    // area still lists them.
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* window = qobject_cast<ToolWindow*>(sub);
        if (window && !window->isUnloaded())
            windows << window;
    }
    return windows;
}

void frmMDI::closeAllToolWindows() {
    m_closingAll = true;
    // toolWindows is read again for each role, so windows that unloaded during an earlier close
    // are not visited twice.
    for (const ToolWindowRole role :
         {ToolWindowRole::Report, ToolWindowRole::Result, ToolWindowRole::Entry}) {
        for (ToolWindow* window : toolWindows()) {
            if (window->role() == role)
                window->close();
        }
    }
    m_closingAll = false;
}

void frmMDI::cmdSelectOption_Click(int index) {
    openTool(index);
}

ToolWindow* frmMDI::openTool(int index) {
    // Out-of-range indexes open nothing and return null; openSavedReading checks for that null.
    if (index < 0 || index >= int(kToolCount))
        return nullptr;
    // Only one tool is open at a time: all windows of every tool close before the new entry window
    // is made.
    closeAllToolWindows();
    setWelcomeVisible(false);
    ToolWindow* entry = CreateEntryWindow(Tools()[std::size_t(index)].kind, *this);
    addToolWindow(entry);
    bringIntoView(entry);
    return entry;
}

void frmMDI::openSavedReading(const QString& path) {
    const std::optional<ReadingKind> kind = ToolOfSavedReading(path);
    if (!kind) {
        // No tool takes the file: the message Open gives for a wrong extension, nothing else.
        ShowMessage(m_platform, this,
                    U8(QCoreApplication::translate("SavedReadingFiles", kMsgCheckFile)),
                    MessageIcon::Error);
        return;
    }
    // The kind's value serves as the tool index, so openTool looks up Tools() by it.
    if (ToolWindow* entry = openTool(int(*kind)))
        OpenSavedReading(*entry, path);
}

void frmMDI::comeForward() {
    // Clears only the minimised bit, so a maximised or full-screen state is kept.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // A modal dialog is raised after the main window, so it stays above it and keeps the keyboard.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void frmMDI::laterStart(const QString& file) {
    comeForward();
    if (file.isEmpty())
        return;
    // Opening a tool under an open message box or About box would close windows beneath it.
    m_pendingFile = file;
    openPendingFile();
}

void frmMDI::openPendingFile() {
    if (m_pendingFile.isEmpty())
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // The dialog says when it is gone; the file is tried again once its own event loop has
        // returned, and waits further if another modal dialog is still up.
        if (modal != m_awaitedModal) {
            // Remembering the dialog stops a second pair of retries from being connected when
            // another start arrives under the same dialog.
            m_awaitedModal = modal;
            auto retry = [this, modal] {
                if (m_awaitedModal == modal)
                    m_awaitedModal = nullptr;
                openPendingFile();
            };
            // finished covers a dialog that is only hidden; destroyed covers any modal widget.
            // Both are queued so the retry runs after the dialog's own handling. If both fire, the
            // second try finds the file already taken.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                connect(dialog, &QDialog::finished, this, retry, Qt::QueuedConnection);
            connect(modal, &QObject::destroyed, this, retry, Qt::QueuedConnection);
        }
        return;
    }
    // The file is taken and cleared before opening, so a retry that fires while openSavedReading
    // shows a message finds nothing to open.
    const QString file = m_pendingFile;
    m_pendingFile.clear();
    openSavedReading(file);
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bannerStrip && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A left release on the strip itself opens the home page and is consumed. The label's own
        // clicks go through ConnectLink.
        OpenHomePage(m_platform);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

ToolWindow* frmMDI::toolWindowOf(QWidget* widget) const {
    // Walks up the parents to the nearest ToolWindow. One that belongs to another MDI area counts
    // as none, and no further ancestors are searched.
    for (QWidget* at = widget; at; at = at->parentWidget()) {
        if (auto* window = qobject_cast<ToolWindow*>(at))
            return window->mdiArea() == m_mdiArea ? window : nullptr;
    }
    return nullptr;
}

void frmMDI::focusChanged(QWidget* now) {
    // Focus in other top-level windows, such as dialogs, changes nothing.
    if (!now || now->window() != this)
        return;
    const bool inToolWindow = toolWindowOf(now) != nullptr;
    // While focus is inside a tool window, Alt keys typed there are not taken by Exit or the menu
    // titles.
    setOwnKeysLive(!inToolWindow);
    if (inToolWindow)
        scrollIntoView(now);
}

void frmMDI::setOwnKeysLive(bool live) {
    // The early return keeps a repeated call from overwriting designedText with text already
    // stripped of its ampersands.
    if (live == m_ownKeysLive)
        return;
    m_ownKeysLive = live;
    m_cmdMdiExit->setShortcut(live ? QKeySequence::mnemonic(m_cmdMdiExit->text()) : QKeySequence());
    // A menu bar takes its access keys from its titles' texts.
    for (QAction* title : m_menuTitles) {
        if (live) {
            title->setText(title->property("designedText").toString());
        } else {
            title->setProperty("designedText", title->text());
            // "&File" is stored as designedText and shown as "File"; going live restores "&File".
            title->setText(title->text().remove(QLatin1Char('&')));
        }
    }
    if (m_mnuOnline)
        m_mnuOnline->setShortcut(live ? QKeySequence(QKeySequence::HelpContents) : QKeySequence());
}

// Runs one event-loop turn after a tool window unloads. Focus already on a visible control in this
// window stays. Otherwise the active visible sub-window takes it, and failing that, the closed
// window's tool button.
void frmMDI::settleFocus(ReadingKind kind) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && focus->window() == this)
        return;
    QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    if (!isWelcomeVisible() && active && active->isVisible()) {
        active->setFocus();
        return;
    }
    m_cmdSelectOption[IndexOf(kind)]->setFocus(Qt::OtherFocusReason);
}

// A tool window taller or wider than the client area scrolls inside it; the control that takes
// the focus is scrolled into view.
void frmMDI::scrollIntoView(QWidget* widget) {
    QWidget* viewport = m_mdiArea->viewport();
    const QRect area = viewport->rect();
    const QRect target(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    constexpr int margin = 8;
    // Example with an area height of 600 and margin 8: a target at 590 with height 30 scrolls by
    // 28, and one at 3 scrolls by -5. A target taller than 584 has its start aligned at the
    // margin.
    auto shift = [](int start, int length, int areaLength) {
        if (length + 2 * margin > areaLength || start < margin)
            return start - margin;
        if (start + length + margin > areaLength)
            return start + length + margin - areaLength;
        return 0;
    };
    const int dx = shift(target.left(), target.width(), area.width());
    const int dy = shift(target.top(), target.height(), area.height());
    if (dx != 0)
        m_mdiArea->horizontalScrollBar()->setValue(m_mdiArea->horizontalScrollBar()->value() + dx);
    if (dy != 0)
        m_mdiArea->verticalScrollBar()->setValue(m_mdiArea->verticalScrollBar()->value() + dy);
}

void frmMDI::closeEvent(QCloseEvent* event) {
    // Tool windows close in role order before the main window accepts its own close.
    closeAllToolWindows();
    event->accept();
}

} // namespace orbika

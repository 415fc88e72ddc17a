/*
 * Opens the publisher's pages through the platform and builds the Help menu and menu-bar actions
 * shared by the tool windows. Every menu item and link label ends in OpenPage, which looks up the
 * Page's address and hands it to the platform as a URL. The per-window HelpMenuNames supply the
 * separator and Make Money object names and pick the update item's accelerator.
 */
#include "modHelp.h"

#include "platform/Platform.h"
#include "widgets/LinkLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace orbika {

void OpenPage(Platform& platform, Page page) {
    // The address is read as UTF-8 with its explicit length, so it need not be null-terminated.
    const std::string_view address = PageAddress(page);
    // Whether a browser opened is not reported: the program goes on as before either way.
    platform.openUrl(QUrl(QString::fromUtf8(address.data(), qsizetype(address.size()))));
}

void OpenHomePage(Platform& platform) {
    OpenPage(platform, Page::Home);
}
void OpenDownloadPage(Platform& platform) {
    OpenPage(platform, Page::Download);
}

QAction* AddNamedAction(QMenu* menu, const char* objectName, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

void AddSharedMenus(QMenuBar* bar, Platform& platform, const HelpMenuNames& names,
                    const std::function<void()>& showAbout) {
    QMenu* help = bar->addMenu(QCoreApplication::translate("HelpMenu", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    // Each connection uses the Help menu as its context, so it ends when the menu is destroyed.
    // The platform is captured by reference and must outlive the menu.
    auto opens = [&platform, help](QAction* action, Page page) {
        QObject::connect(action, &QAction::triggered, help,
                         [&platform, page] { OpenPage(platform, page); });
    };
    QAction* online =
        AddNamedAction(help, "mnuOnline", QCoreApplication::translate("HelpMenu", "&Online Help"));
    // Also bound to the platform's standard help-contents key.
    online->setShortcut(QKeySequence::HelpContents);
    opens(online, Page::OnlineHelp);
    opens(AddNamedAction(help, "mnuVisit",
                         QCoreApplication::translate("HelpMenu", "&Visit Us Online")),
          Page::Home);
    help->addSeparator()->setObjectName(QString::fromLatin1(names.firstSeparator));
    // The same words, with the accelerator on C or on U as the window's names ask.
    opens(
        AddNamedAction(help, "mnuUpdate",
                       names.updateKeyOnC
                           ? QCoreApplication::translate("HelpMenu", "&Check for Software Update")
                           : QCoreApplication::translate("HelpMenu", "Check for Software &Update")),
        Page::Download);
    help->addSeparator()->setObjectName(QString::fromLatin1(names.secondSeparator));
    QAction* about = AddNamedAction(help, "mnuAbout",
                                    QCoreApplication::translate("HelpMenu", "&About Software"));
    // showAbout is copied into the connection, so the caller's function object need not outlive
    // this call.
    QObject::connect(about, &QAction::triggered, help, [showAbout] { showAbout(); });

    // Donate and Make Money Online are actions placed directly on the menu bar, not inside a menu.
    QAction* donate = bar->addAction(QCoreApplication::translate("HelpMenu", "&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    opens(donate, Page::Donation);

    QAction* makeMoney =
        bar->addAction(QCoreApplication::translate("HelpMenu", "Make Money &Online"));
    makeMoney->setObjectName(QString::fromLatin1(names.makeMoney));
    opens(makeMoney, Page::FullBrand);
    // The action is wired to the full-brand page but starts disabled and hidden, so it does
    // nothing until it is enabled and shown.
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
}

void ConnectLink(LinkLabel* label, Platform& platform, Page page) {
    // The label is the connection's context, so the connection goes away with the label.
    QObject::connect(label, &LinkLabel::clicked, label,
                     [&platform, page] { OpenPage(platform, page); });
}

} // namespace orbika

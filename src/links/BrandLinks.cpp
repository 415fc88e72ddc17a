#include "BrandLinks.h"

#include "content/Language.h"
#include "modHelp.h"
#include "platform/Text.h"
#include "widgets/LinkLabel.h"

#include <QGroupBox>
#include <QHBoxLayout>

namespace orbika {

QGroupBox* CreateBrandFrame(QWidget* parent, Platform& platform) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("fraFullBrand"));
    const content::ShellTextSet texts = content::ShellTexts(content::DisplayLanguage());
    auto* coBrand = new LinkLabel(QStringLiteral("lblCobrand"), Q(texts.coBrandOffer), frame);
    ConnectLink(coBrand, platform, Page::CoBrand);
    auto* fullBrand = new LinkLabel(QStringLiteral("lblFullBrand"), Q(texts.fullBrandOffer), frame);
    ConnectLink(fullBrand, platform, Page::FullBrand);
    // The two offers share the width evenly, however long each is in the language shown; the
    // window's width is set by the rest of it.
    for (LinkLabel* offer : {coBrand, fullBrand}) {
        QSizePolicy policy = offer->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        policy.setHorizontalStretch(1);
        offer->setSizePolicy(policy);
    }
    auto* layout = new QHBoxLayout(frame);
    layout->setSpacing(16);
    layout->addWidget(coBrand);
    layout->addWidget(fullBrand);
    return frame;
}

LinkLabel* CreateForumBanner(QWidget* parent, Platform& platform, const QString& objectName,
                             const QString& text) {
    auto* banner = new LinkLabel(objectName, text, parent);
    banner->setWordWrap(false); // a one-line banner: the window makes room for it
    banner->setAlignment(Qt::AlignCenter);
    QFont font = banner->font();
    font.setBold(true);
    banner->setFont(font);
    ConnectLink(banner, platform, Page::Home);
    return banner;
}

} // namespace orbika

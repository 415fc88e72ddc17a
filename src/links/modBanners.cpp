/*
 * Maps each Page to its address constant and composes the banner and link texts that carry the
 * site address. Each banner is a translated pattern from the "Banners" context. Its %1 and %2 are
 * filled in order with a lead-in from the language's shell texts and the bare site address.
 */
#include "modBanners.h"

#include "content/Translatable.h"
#include "content/Translations.h"
#include "links/PageAddresses.h"

namespace orbika {

std::string_view PageAddress(Page page) {
    switch (page) {
    case Page::OnlineHelp:
        return kOnlineHelpPageAddress;
    case Page::Home:
        return kHomePageAddress;
    case Page::Download:
        return kDownloadPageAddress;
    case Page::Donation:
        return kDonationPageAddress;
    case Page::FullBrand:
        return kFullBrandPageAddress;
    case Page::CoBrand:
        return kCoBrandPageAddress;
    }
    // Reached only for a value outside the enumerators; the caller then gets an empty view.
    return {};
}

std::string_view SiteAddress() {
    std::string_view site = kHomePageAddress;
    // Drops everything up to and including "://"; an address without a scheme is kept whole.
    if (const auto scheme = site.find("://"); scheme != std::string_view::npos)
        site.remove_prefix(scheme + 3);
    // Strips every trailing slash, not just the last one.
    while (!site.empty() && site.back() == '/')
        site.remove_suffix(1);
    return site;
}

namespace {

// The words the banners put around their lead-in and the site's address; %1 is the lead-in,
// which ends with a blank, and %2 the address.
constexpr const char* kBannerNow = QT_TRANSLATE_NOOP("Banners", "%1%2 Now");
constexpr const char* kBannerVisitNow =
    QT_TRANSLATE_NOOP("Banners", "%1Click Here To Visit %2 Now");
constexpr const char* kVisitHomePage = QT_TRANSLATE_NOOP("Banners", "Click here to visit %1");

// The pattern is translated first and then filled, so a translation may move %1 and %2 while the
// parts keep their order.
std::string Sentence(content::Language language, const char* source,
                     std::initializer_list<std::string_view> parts) {
    return content::FillPlaceholders(content::Translate(language, "Banners", source), parts);
}

} // namespace

std::string MainBannerText(content::Language language) {
    return Sentence(language, kBannerNow,
                    {content::ShellTexts(language).mainBannerLead, SiteAddress()});
}

std::string ForumBannerText(content::Language language) {
    return Sentence(language, kBannerNow,
                    {content::ShellTexts(language).forumBannerLead, SiteAddress()});
}

std::string CareerResultBannerText(content::Language language) {
    return Sentence(language, kBannerVisitNow,
                    {content::ShellTexts(language).careerForumBannerLead, SiteAddress()});
}

std::string CareerForumBannerText(content::Language language) {
    // Adds the full stop that the result window's variant lacks.
    return CareerResultBannerText(language) + ".";
}

std::string AboutHomePageText(content::Language language) {
    // Unlike the banners, this fills %1 with the whole home page address, scheme and trailing
    // slash included.
    return Sentence(language, kVisitHomePage, {kHomePageAddress});
}

} // namespace orbika

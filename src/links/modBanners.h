#pragma once
// Banner and link-label texts that carry the publisher's site address.

#include "content/Language.h"

#include <string>
#include <string_view>

namespace orbika {

enum class Page { OnlineHelp, Home, Download, Donation, FullBrand, CoBrand };

std::string_view PageAddress(Page page);

// The home page without its scheme and trailing slash, as the banners write it
// ("https://www.orbika.example/" gives "www.orbika.example").
std::string_view SiteAddress();

// Each in the language given, the windows' own unless told.
std::string MainBannerText(content::Language language = content::DisplayLanguage());
// The forum banner of the Financial and planet-sign windows.
std::string ForumBannerText(content::Language language = content::DisplayLanguage());
// The Career entry and report windows' banner.
std::string CareerForumBannerText(content::Language language = content::DisplayLanguage());
// The Career result window's: the same without its final full stop.
std::string CareerResultBannerText(content::Language language = content::DisplayLanguage());
// "Click here to visit " and the home page's address.
std::string AboutHomePageText(content::Language language = content::DisplayLanguage());

} // namespace orbika

// Spanish texts of the main window, the entry windows, the About box and the banners.

#pragma once

#include <string_view>

namespace orbika::content::es {

extern const std::string_view kWelcomeIntro;
extern const std::string_view kCoBrandOffer;
extern const std::string_view kFullBrandOffer;

extern const std::string_view kFinancialIntro;
extern const std::string_view kCareerIntro;
extern const std::string_view kPowerIntro;
extern const std::string_view kLuckyIntro;
extern const std::string_view kCommunicationIntro;
extern const std::string_view kEnergyIntro;

extern const std::string_view kAboutDescription;

// Each lead ends with a blank, as the English ones do.
extern const std::string_view kMainBannerLead;
extern const std::string_view kForumBannerLead;
extern const std::string_view kCareerForumBannerLead;

} // namespace orbika::content::es

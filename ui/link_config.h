#pragma once

// The web addresses the dialog links to, and how each link reads.

// The brand's home page: shown as its full address.
inline constexpr const char* kHomepageUrl = "https://www.fiskalo.example/";
inline constexpr const char* kHomepageText = "https://www.fiskalo.example/";
inline constexpr const char* kHomepageToolTip = "Fiskalo's Homepage";

// The insurance-comparison partner.
inline constexpr const char* kPartnerUrl = "https://www.vergleichsportal.example/";
inline constexpr const char* kPartnerText = "Vergleichsportal.example";
inline constexpr const char* kPartnerToolTip = "vergleichsportal.example";

// The maker of the calculator.
inline constexpr const char* kMakerUrl = "https://www.quellwerk.example/";
inline constexpr const char* kMakerText = "quellwerk.example";
inline constexpr const char* kMakerToolTip = "Quellwerk Gmbh";

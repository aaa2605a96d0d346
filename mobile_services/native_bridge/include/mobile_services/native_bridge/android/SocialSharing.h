#pragma once

#include "mobile_services/native_bridge/ISocialSharing.h"
#include "mobile_services/native_bridge/android/ANFeature.h"

namespace Tarvo::MobileToolkit::Native::Android {
class SocialSharing : public ANFeature, public ISocialSharing {
public:
	[[nodiscard]] std::optional<std::string_view> m_FeatureName() const override { return "SocialSharing"; }

	/// The persistent data folder joined with the file name the plugin gives.
	std::string GetShareImageLocation() override;
	void ShareText(std::string_view subject, std::string_view text) override;
	/// Writes the image as JPEG over the whole file, then shares it. A file name from the plugin that is empty,
	/// holds a folder separator or ".." is refused (logged): nothing is written or shared.
	void ShareImageWithCaption(std::string_view subject, std::string_view text,
	                           const Engine::Texture2D& image) override;
};
} // namespace Tarvo::MobileToolkit::Native::Android

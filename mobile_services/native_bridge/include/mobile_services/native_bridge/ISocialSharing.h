#pragma once

#include "engine/render/Texture2D.h"

#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit::Native {
class ISocialSharing {
public:
	virtual ~ISocialSharing() = default;
	/// Where a shared image is written.
	[[nodiscard]] virtual std::string GetShareImageLocation() = 0;
	virtual void ShareText(std::string_view subject, std::string_view text) = 0;
	/// Shares the image (written as a JPEG file) with the texts.
	virtual void ShareImageWithCaption(std::string_view subject, std::string_view text,
	                                   const Engine::Texture2D& image) = 0;
};
} // namespace Tarvo::MobileToolkit::Native

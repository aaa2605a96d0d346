#pragma once

#include "mobile_services/toolkit_manager/BaseFeatureGroup.h"

#include <string_view>

namespace Tarvo::MobileToolkit {
/// The ads group of the manifest: a main platform and the mediation platforms; its enabled list is derived, the main
/// platform first (when not empty), then the mediation platforms in order, and rebuilt on every request.
class AdsFeatureGroup : public BaseFeatureGroup {
public:
	[[nodiscard]] const std::vector<std::string>& GetEnabledFeatures() override;
	const std::vector<std::string>& UpdateEnabledFeatures() override;

	void SetMainPlatform(std::string_view platform);
	void AddMediationPlatform(std::string_view platform);
	/// Removes the first equal entry; nothing when absent.
	void RemoveMediationPlatform(std::string_view platform);
	void ClearAllMediation();
	[[nodiscard]] const std::string& GetMainPlatform() const { return MainPlatform; }
	[[nodiscard]] const std::vector<std::string>& GetMediationPlatforms() const { return MediationPlatforms; }

	void FromJson(const Engine::Json& json);
	[[nodiscard]] Engine::Json ToJson() const;

	/// Empty means none.
	std::string MainPlatform;
	std::vector<std::string> MediationPlatforms;

private:
	std::vector<std::string> m_EnabledFeatures;
};
} // namespace Tarvo::MobileToolkit

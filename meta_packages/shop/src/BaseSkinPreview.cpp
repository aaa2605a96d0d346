/*
 * Shows the current skin in a preview only when that skin belongs to the preview's own unlock
 * method; otherwise Show leaves what is displayed as it was.
 */
#include "meta_packages/shop/BaseSkinPreview.h"

#include "ShopFeedback.h"

#include "meta_packages/template_core/BaseData.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Shop {
void BaseSkinPreview::Show() {
	const Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance();
	const Templates::Core::BaseSkin* skin = nullptr;
	if (record != nullptr && NeedUpdateVisual(record->CurrentSkinId, skin)) {
		UpdateVisual(skin);
	}
}

bool BaseSkinPreview::NeedUpdateVisual(const int32_t skinId, const Templates::Core::BaseSkin*& baseSkin) {
	const Templates::Core::SkinManager* const skins = Feedback::Skins("a skin preview");
	baseSkin = skins != nullptr ? skins->GetSkin(skinId) : nullptr;
	// Remembers the last id reported, so asking again for the same missing skin stays silent while
	// a different missing id is logged.
	if (baseSkin == nullptr && skins != nullptr && m_ReportedId != skinId) {
		m_ReportedId = skinId;
		Debug::LogErrorCat("[Shop] The selected skin id ", skinId, " names no skin: nothing is previewed");
	}
	return baseSkin != nullptr && baseSkin->UnlockMethod() == m_SkinUnlockMethod;
}
} // namespace Tarvo::Shop

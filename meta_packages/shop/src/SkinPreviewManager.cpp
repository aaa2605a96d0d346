/*
 * Maps each unlock method to one preview among its children, so that a tab can find the one for
 * its skins. If two previews claim a method, the first one found stays. The map has to be filled
 * before GetPreview is called, which returns null for a method it does not hold.
 */
#include "meta_packages/shop/SkinPreviewManager.h"

#include "meta_packages/shop/BaseSkinPreview.h"

namespace Tarvo::Shop {
void SkinPreviewManager::FillUnlockMethodSkinPreviews() {
	m_SkinUnlockMethodBaseSkinPreviews = {};
	for (BaseSkinPreview* const preview : GetComponentsInChildren<BaseSkinPreview>()) {
		if (!m_SkinUnlockMethodBaseSkinPreviews.ContainsKey(preview->SkinUnlockMethod())) {
			m_SkinUnlockMethodBaseSkinPreviews.Add(preview->SkinUnlockMethod(),
			                                       Engine::Handle<BaseSkinPreview>(preview));
		}
	}
}

BaseSkinPreview* SkinPreviewManager::GetPreview(const Templates::Core::SkinUnlockMethod method) const {
	Engine::Handle<BaseSkinPreview> preview;
	return m_SkinUnlockMethodBaseSkinPreviews.TryGetValue(method, preview) ? preview.Get() : nullptr;
}
} // namespace Tarvo::Shop

#pragma once

#include "meta_packages/template_core/SkinUnlockMethod.h"

#include "foundations/core/SingletonComponent.h"
#include "foundations/serializable_dictionaries/SerializableDictionaryV2.h"

#include "engine/core/Handle.h"

namespace Tarvo::Shop {
class BaseSkinPreview;

/// The previews of the scene by unlock method: those on its object and active descendants when it is created, the
/// first of a method kept.
class SkinPreviewManager : public Core::Singletons::SingletonComponent<SkinPreviewManager> {
public:
	/// The preview of the method; nullptr when none.
	[[nodiscard]] BaseSkinPreview* GetPreview(Templates::Core::SkinUnlockMethod method) const;

protected:
	void Awake() override { FillUnlockMethodSkinPreviews(); }

private:
	void FillUnlockMethodSkinPreviews();

	SerializableDictionaries::V2::SerializableDictionary<Templates::Core::SkinUnlockMethod,
	                                                     Engine::Handle<BaseSkinPreview>>
	    m_SkinUnlockMethodBaseSkinPreviews;
};
} // namespace Tarvo::Shop

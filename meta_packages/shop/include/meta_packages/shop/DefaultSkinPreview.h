#pragma once

#include "meta_packages/shop/BaseSkinPreview.h"

#include "engine/core/Subscription.h"

namespace Tarvo::Shop {
/// Instantiates the skin's preview model under the spawn place, as a silhouette in the hidden material while the
/// skin is locked; from its first frame it follows every skin change.
class DefaultSkinPreview : public BaseSkinPreview {
public:
	/// The old model goes at the end of the frame; a locked skin's model gets the hidden material in every slot.
	void UpdateVisual(const Templates::Core::BaseSkin* baseSkin) override;
	/// Every renderer under the spawn place draws with the hidden material in every slot.
	void HideVisual() override;

protected:
	void Start() override;

private:
	Engine::Subscription m_SkinChanged;
};
} // namespace Tarvo::Shop

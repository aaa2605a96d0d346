#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
void LayoutRebuilder::RebuildLayoutNow(RectTransform& rect) {
	for (int i = 0; i < rect.childCount(); ++i) {
		if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) {
			RebuildLayoutNow(*child);
		}
	}
	for (LayoutGroup* group : rect.GetComponents<LayoutGroup>()) {
		group->SetLayout();
	}
	for (ContentFitter* fitter : rect.GetComponents<ContentFitter>()) {
		fitter->SetLayout();
	}
	// A fitted size moves the children of a group aligned to anything but the top-left.
	for (LayoutGroup* group : rect.GetComponents<LayoutGroup>()) {
		group->SetLayout();
	}
}
} // namespace Engine

#include "meta_packages/template_core/BaseData.h"

#include "meta_packages/template_core/Save.h"

namespace Tarvo::Templates::Core {
BaseData* BaseData::Instance() {
	return Save::Current();
}

void BaseData::VisitXmlFields(Engine::XmlFieldVisitor& visitor) {
	visitor.Field("Version", Version);
	visitor.Field("Coins", Coins);
	visitor.Field("SoftCurrency", SoftCurrency);
	visitor.Field("HardCurrency", HardCurrency);
	visitor.Field("FirstConnection", FirstConnection);
	visitor.Field("Haptics", Haptics);
	visitor.Field("Sounds", Sounds);
	visitor.Field("Music", Music);
	visitor.Field("CurrentSkinId", CurrentSkinId);
	visitor.Field("UnlockedSkins", UnlockedSkins);
}
} // namespace Tarvo::Templates::Core

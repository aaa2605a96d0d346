/*
 * Ties the sample's own record type to the template's save system: the type is registered, loaded
 * through Save and reached by downcasting the base instances. Both Instance methods return null
 * when there is no instance or it has another type.
 */
#include "devtools/shop_demo/DEMO_ShopData.h"

#include "meta_packages/template_core/Save.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarvo::Shop::Demo {
DEMO_ShopData* DEMO_ShopData::Instance() {
	return dynamic_cast<DEMO_ShopData*>(BaseData::Instance());
}

void DEMO_ShopData::RegisterRecordType() {
	Engine::Reflection::TypeRegistry::Register<DEMO_ShopData, Templates::Core::BaseData>(
	    "DEMO_ShopData", [] { Templates::Core::Save::SetSaveType<DEMO_ShopData>(); });
}

DEMO_ShopDataManager* DEMO_ShopDataManager::Instance() {
	return dynamic_cast<DEMO_ShopDataManager*>(BaseDataManager::Instance());
}

void DEMO_ShopDataManager::LoadData() {
	// Keeps the address of the record Save returns by reference, so this manager does not own it.
	m_Data = &Templates::Core::Save::Load<DEMO_ShopData>(nullptr, Templates::Core::Save::KEYNAME);
}
} // namespace Tarvo::Shop::Demo

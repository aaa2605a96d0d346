/*
 * Ties the wheel sample's record to the save store: registration supplies a callback that makes it
 * the saved type, and loading reads it back under "SAVE".
 */
#include "devtools/wheel_demo/FortuneWheelSampleData.h"

#include "meta_packages/template_core/Save.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarvo::FortuneWheel::Demo {
void FortuneWheelSampleDataManager::RegisterRecordType() {
	Engine::Reflection::TypeRegistry::Register<FortuneWheelSampleData, Templates::Core::BaseData>(
	    "FortuneWheelSampleData", [] { Templates::Core::Save::SetSaveType<FortuneWheelSampleData>(); });
}

void FortuneWheelSampleDataManager::LoadData() {
	Templates::Core::Save::Load<FortuneWheelSampleData>(nullptr, "SAVE");
}
} // namespace Tarvo::FortuneWheel::Demo

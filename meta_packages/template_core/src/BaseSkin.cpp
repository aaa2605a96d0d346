/*
 * Reads a skin's authored fields and routes its lock state to the current save record. The skin
 * object stores no lock state itself, so IsUnlocked can change its answer as soon as another
 * record is loaded.
 */
#include "meta_packages/template_core/BaseSkin.h"

#include "meta_packages/template_core/BaseData.h"

#include "foundations/core/Debug.h"

#include <string_view>

namespace Tarvo::Templates::Core {
namespace {
// A missing value keeps the fallback silently, while an unknown one is logged before the fallback
// is kept.
SkinUnlockMethod ReadMethod(const Engine::Json* value, const SkinUnlockMethod fallback) {
	if (value == nullptr) {
		return fallback;
	}
	constexpr struct {
		std::string_view Name;
		SkinUnlockMethod Method;
	} METHODS[] = {{"ByDefault", SkinUnlockMethod::ByDefault},
	               {"Shop", SkinUnlockMethod::Shop},
	               {"ChestRoom", SkinUnlockMethod::ChestRoom},
	               {"MysteryBox", SkinUnlockMethod::MysteryBox}};
	for (const auto& [name, method] : METHODS) {
		// Both the text "Shop" and the number 100 give Shop. The -1 default equals no method's
		// value, so a number that falls back to it matches nothing.
		if ((value->IsString() && value->AsString() == name) ||
		    (value->IsNumber() && value->AsInt(-1) == static_cast<int>(method))) {
			return method;
		}
	}
	Debug::LogErrorCat("[Skins] Unknown unlock method ", value->Dump(), ": the skin keeps ",
	                   static_cast<int>(fallback));
	return fallback;
}
} // namespace

void BaseSkin::ReadFields(const Engine::Json& json, BaseSkin& skin) {
	// Each field's current value serves as its default, so a key absent from the JSON leaves the
	// field as it was.
	skin.m_ID = json.GetInt("ID", skin.m_ID);
	skin.m_UnlockMethod = ReadMethod(json.Find("UnlockMethod"), skin.m_UnlockMethod);
	skin.m_PreviewSprite = json.GetString("PreviewSprite", skin.m_PreviewSprite);
	skin.m_PreviewObject = json.GetString("PreviewObject", skin.m_PreviewObject);
}

bool BaseSkin::IsUnlocked() const {
	const BaseData* const record = BaseData::Instance();
	return record != nullptr && record->HasUnlockedSkin(*this);
}

void BaseSkin::Unlock() const {
	BaseData* const record = BaseData::Instance();
	if (record == nullptr) {
		Debug::LogErrorCat("[Skins] No record to unlock skin ", GetID(), " in");
		return;
	}
	// The record ignores ids it already holds, so unlocking a skin twice is harmless.
	record->UnlockSkin(*this);
}
} // namespace Tarvo::Templates::Core

#pragma once

#include "devtools/cheat_menu/CheatMenuBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Cheats::Testing {
/// The texts of the built rows, top to bottom.
[[nodiscard]] inline std::vector<std::string> RowTexts() {
	std::vector<std::string> texts;
	for (const CheatMenuBase* row : Engine::Object::FindAllOfType<CheatMenuBase>()) {
		texts.push_back(row->CheatName());
	}
	return texts;
}

/// The row showing text, of type Row; fails the test when there is none.
template <typename Row = CheatMenuBase> [[nodiscard]] Row& RowNamed(const std::string_view text) {
	for (Row* row : Engine::Object::FindAllOfType<Row>()) {
		if (row->CheatName() == text) {
			return *row;
		}
	}
	ADD_FAILURE() << "no row " << text;
	throw std::runtime_error("no row");
}

/// The component T on the child at path ("Trigger/Button") of the row (or menu).
template <typename T> [[nodiscard]] T& Part(const Engine::Component& row, const std::string_view path) {
	const Engine::Transform* child = row.transform().Find(path);
	T* part = child != nullptr ? child->sceneObject().GetComponent<T>() : nullptr;
	if (part == nullptr) {
		ADD_FAILURE() << "no part " << path;
		throw std::runtime_error("no part");
	}
	return *part;
}

inline void Click(Engine::Button& button) {
	Engine::PointerEventData data;
	button.OnPointerClick(data);
}

[[nodiscard]] inline std::string FieldText(const CheatMenuBase& row) {
	return Part<Engine::InputField>(row, "Value").text();
}
} // namespace Tarvo::Cheats::Testing

#pragma once

#include "foundations/prefs_fields/ICloudSavableData.h"
#include "foundations/prefs_fields/PrefsValueCodec.h"

#include "foundations/extensions/StringExtensions.h"

#include <string>
#include <string_view>

namespace Tarvo::PrefsFields {
/// The store operations a field needs, apart so the template stays small.
class PrefsStore {
public:
	/// The stored text under the encoded name, or "#NULL#" when absent.
	[[nodiscard]] static std::string Read(std::string_view fieldName);
	static void Write(std::string_view fieldName, const Engine::NrbfValue& value);
	static void Flush();
	/// Logs the two lines of a failed load.
	static void LogLoadFailure(std::string_view fieldName, std::string_view reason);
	/// Moves a stored text to a new name, unchanged; nothing when the old name is absent. No flush.
	static void MigrateValue(std::string_view fieldName, std::string_view newFieldName);
	/// Base64 text of the name's binary stream, the key in the store.
	[[nodiscard]] static std::string Key(std::string_view fieldName);
};

/// One typed value under one key of the preference store: read when the field is made, changed in memory, written
/// when the owner saves. Keys and values are the Base64 text of their binary streams, "#NULL#" standing for absent.
template <typename T> class PrefsField : public ICloudSavableData {
public:
	enum class MergeMethod { Replace = 0, Lowest = 1, Highest = 2, Add = 3 };
	static constexpr std::string_view c_NullField = "#NULL#";

	/// Loads at once. An absent name stores the default and flushes; an unreadable or mistyped stored value logs two
	/// errors and keeps the default, leaving the stored text in place until the next save of a change.
	PrefsField(std::string fieldName, T defaultValue, MergeMethod mergeMethod = MergeMethod::Replace)
	    : m_FieldName(std::move(fieldName)), m_FieldValue(defaultValue), m_MergeMethod(mergeMethod) {
		try {
			(void)Load();
		} catch (const std::exception& error) {
			PrefsStore::LogLoadFailure(m_FieldName, error.what());
			m_FieldValue = defaultValue;
		}
	}

	[[nodiscard]] const T& GetValue() const { return m_FieldValue; }
	/// In memory only; marks the field changed even when the value is equal.
	void SetValue(T value) {
		m_FieldValue = std::move(value);
		m_IsDirty = true;
	}
	/// Writes a changed value; flushes the store when saveNow, changed or not.
	void Save(const bool saveNow = true) {
		if (m_IsDirty) {
			PrefsStore::Write(m_FieldName, PrefsValueCodec<T>::ToStored(m_FieldValue));
			m_IsDirty = false;
		}
		if (saveNow) {
			PrefsStore::Flush();
		}
	}
	/// Reads the stored value; the constructor calls it. Raises on an unreadable or mistyped stored value.
	T Load() {
		const std::string text = PrefsStore::Read(m_FieldName);
		if (text == c_NullField) {
			m_IsDirty = true;
			Save(true);
			return m_FieldValue;
		}
		m_FieldValue = PrefsValueCodec<T>::FromStored(StringExtensions::Debinarise(text));
		return m_FieldValue;
	}
	static void MigrateValue(const std::string_view fieldName, const std::string_view newFieldName) {
		PrefsStore::MigrateValue(fieldName, newFieldName);
	}

	[[nodiscard]] std::string GetNameForCloud() const override { return PrefsStore::Key(m_FieldName); }
	[[nodiscard]] std::string GetValueForCloud() const override {
		return StringExtensions::Binarise(PrefsValueCodec<T>::ToStored(m_FieldValue));
	}
	/// Takes the value as T, merges it, then saves and flushes.
	void MergeWithCloudValue(const Engine::NrbfValue& cloudSave) override {
		MergeWithCloudValue(PrefsValueCodec<T>::FromStored(cloudSave));
		Save(true);
	}
	/// Replace takes the cloud value without marking the field changed; the other methods keep the local one.
	virtual void MergeWithCloudValue(const T& cloudSave) {
		if (m_MergeMethod == MergeMethod::Replace) {
			m_FieldValue = cloudSave;
		}
	}

protected:
	std::string m_FieldName;
	T m_FieldValue;
	MergeMethod m_MergeMethod;
	bool m_IsDirty = false;
};
} // namespace Tarvo::PrefsFields

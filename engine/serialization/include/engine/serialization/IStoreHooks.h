#pragma once

namespace Engine {
/// Implemented by objects whose stored form differs from their live form. The asset serialiser calls OnBeforeStore
/// just before it writes the object (saving or copying it) and OnAfterLoad right after it has filled the object from
/// stored data (loading or copying it).
class IStoreHooks {
public:
	virtual ~IStoreHooks() = default;
	virtual void OnBeforeStore() = 0;
	virtual void OnAfterLoad() = 0;
};
} // namespace Engine

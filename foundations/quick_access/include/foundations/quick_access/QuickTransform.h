#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class RectTransform;
}

namespace Tarvo::QuickAccess {
/// One coordinate at a time of a three-component property of a transform. Each set reads the whole value, replaces
/// that coordinate and writes it back at once. Once the transform is destroyed, gets read 0 and sets do nothing.
class QuickTransformVector {
public:
	virtual ~QuickTransformVector() = default;
	[[nodiscard]] float x() const { return Read().x; }
	[[nodiscard]] float y() const { return Read().y; }
	[[nodiscard]] float z() const { return Read().z; }
	void SetX(float value);
	void SetY(float value);
	void SetZ(float value);

protected:
	explicit QuickTransformVector(Engine::Transform& transform) : m_Transform(transform) {}
	[[nodiscard]] virtual Engine::Vector3 Get(const Engine::Transform& transform) const = 0;
	virtual void Set(Engine::Transform& transform, const Engine::Vector3& value) const = 0;

	Engine::Handle<Engine::Transform> m_Transform;

private:
	[[nodiscard]] Engine::Vector3 Read() const;
	void Write(const Engine::Vector3& value) const;
};

/// The world position.
class QuickTransformPosition final : public QuickTransformVector {
public:
	explicit QuickTransformPosition(Engine::Transform& transform) : QuickTransformVector(transform) {}

protected:
	[[nodiscard]] Engine::Vector3 Get(const Engine::Transform& transform) const override;
	void Set(Engine::Transform& transform, const Engine::Vector3& value) const override;
};

class QuickTransformLocalPosition final : public QuickTransformVector {
public:
	explicit QuickTransformLocalPosition(Engine::Transform& transform) : QuickTransformVector(transform) {}

protected:
	[[nodiscard]] Engine::Vector3 Get(const Engine::Transform& transform) const override;
	void Set(Engine::Transform& transform, const Engine::Vector3& value) const override;
};

class QuickTransformLocalScale final : public QuickTransformVector {
public:
	explicit QuickTransformLocalScale(Engine::Transform& transform) : QuickTransformVector(transform) {}

protected:
	[[nodiscard]] Engine::Vector3 Get(const Engine::Transform& transform) const override;
	void Set(Engine::Transform& transform, const Engine::Vector3& value) const override;
};

/// Euler angles of the world rotation in degrees. A set rebuilds the rotation from all three angles, so the angles
/// read back afterwards may be another equivalent triple.
class QuickTransformRotation final : public QuickTransformVector {
public:
	explicit QuickTransformRotation(Engine::Transform& transform) : QuickTransformVector(transform) {}

protected:
	[[nodiscard]] Engine::Vector3 Get(const Engine::Transform& transform) const override;
	void Set(Engine::Transform& transform, const Engine::Vector3& value) const override;
};

/// Euler angles of the local rotation in degrees, rebuilt the same way as QuickTransformRotation.
class QuickTransformLocalRotation final : public QuickTransformVector {
public:
	explicit QuickTransformLocalRotation(Engine::Transform& transform) : QuickTransformVector(transform) {}

protected:
	[[nodiscard]] Engine::Vector3 Get(const Engine::Transform& transform) const override;
	void Set(Engine::Transform& transform, const Engine::Vector3& value) const override;
};

/// One coordinate of a UI rectangle's anchored position; the same rules as QuickTransformVector.
class QuickTransformAnchoredPosition {
public:
	explicit QuickTransformAnchoredPosition(Engine::RectTransform& transform);
	[[nodiscard]] float x() const { return Read().x; }
	[[nodiscard]] float y() const { return Read().y; }
	void SetX(float value);
	void SetY(float value);

private:
	[[nodiscard]] Engine::Vector2 Read() const;
	void Write(const Engine::Vector2& value) const;

	Engine::Handle<Engine::RectTransform> m_Transform;
};
} // namespace Tarvo::QuickAccess

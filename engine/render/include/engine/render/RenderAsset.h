#pragma once

#include <cstdint>
#include <string>

namespace Engine {
/// Base of the render area's assets (meshes, textures, materials, shaders): an id that is never reused and a version
/// that moves on at each change, so a graphics backend knows when its copy is stale. Assets are plain objects owned
/// through std::shared_ptr by whoever uses them.
class RenderAsset {
public:
	virtual ~RenderAsset();
	RenderAsset& operator=(const RenderAsset& other);

	[[nodiscard]] std::uint64_t AssetId() const { return m_AssetId; }
	/// Moves on whenever the contents change.
	[[nodiscard]] std::uint64_t Version() const { return m_Version; }
	[[nodiscard]] const std::string& name() const { return m_Name; }
	void SetName(std::string name) { m_Name = std::move(name); }

protected:
	RenderAsset();
	/// A copy is a new asset with its own id.
	RenderAsset(const RenderAsset& other);
	void MarkChanged() { ++m_Version; }

private:
	std::uint64_t m_AssetId;
	std::uint64_t m_Version = 1;
	std::string m_Name;
};
} // namespace Engine

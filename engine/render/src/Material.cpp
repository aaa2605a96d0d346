/*
 * Keeps a shader reference and a flat list of property values keyed by integer id, and tracks the
 * live materials of the process in one registry guarded by a mutex. Property setters go through
 * Slot, which marks the asset changed and finds or appends the entry; getters go through Find and
 * fall back to a default. Constructors enter the raw pointer into the registry and the destructor
 * takes it out, so FindAllLoaded can walk the list and hand out shared owners under the same lock.
 */
#include "engine/render/Material.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>

namespace Engine {
struct Detail::LiveMaterials {
	std::mutex Mutex;
	std::vector<Material*> Materials;
};

namespace {
// Each material holds the registry too, so it outlives materials kept in other statics past the end of main.
const std::shared_ptr<Detail::LiveMaterials>& Live() {
	static const std::shared_ptr<Detail::LiveMaterials> s_Live = std::make_shared<Detail::LiveMaterials>();
	return s_Live;
}

std::shared_ptr<Detail::LiveMaterials> Register(Material* material) {
	const std::shared_ptr<Detail::LiveMaterials>& live = Live();
	const std::lock_guard lock(live->Mutex);
	live->Materials.push_back(material);
	return live;
}
} // namespace

int Material::COLOR_ID() {
	static const int s_Id = Shader::PropertyToID("_Color");
	return s_Id;
}

int Material::MAIN_TEX_ID() {
	static const int s_Id = Shader::PropertyToID("_MainTex");
	return s_Id;
}

Material::Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)) {
	if (m_Shader == nullptr) {
		Log::Write(LogType::Warning, "[Material] Made without a shader; using Unlit/Color");
		m_Shader = Shader::Find("Unlit/Color");
	}
	SetName(m_Shader->name());
	SetColor(Color::white);
	// Comes last because a constructor that throws runs no destructor, which would leave a
	// dangling pointer in the registry.
	m_Registry = Register(this);
}

// The copy has its own asset id and registry entry, and shares the shader and textures by pointer.
Material::Material(const Material& other)
    : RenderAsset(other), std::enable_shared_from_this<Material>(other), m_Shader(other.m_Shader),
      m_RenderQueue(other.m_RenderQueue), m_Properties(other.m_Properties), m_Registry(Register(this)) {}

Material::~Material() {
	// A FindAllLoaded in progress holds this mutex, so the object stays intact until that walk has
	// passed it. The lock is released before m_Registry is destroyed.
	const std::lock_guard lock(m_Registry->Mutex);
	std::erase(m_Registry->Materials, this);
}

std::vector<std::shared_ptr<Material>> Material::FindAllLoaded() {
	const std::shared_ptr<Detail::LiveMaterials>& live = Live();
	const std::lock_guard lock(live->Mutex);
	std::vector<std::shared_ptr<Material>> found;
	for (Material* material : live->Materials) {
		// Empty for a material not held by a shared_ptr, or one whose last owner is letting it go.
		if (std::shared_ptr<Material> held = material->weak_from_this().lock()) {
			found.push_back(std::move(held));
		}
	}
	return found;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
	if (shader == nullptr) {
		Log::Write(LogType::Warning, "[Material] A null shader was ignored on " + name());
		return;
	}
	m_Shader = std::move(shader);
	MarkChanged();
}

// A negative m_RenderQueue means no override: after SetRenderQueue(-1) the shader's queue applies
// again, while 0 counts as an override.
int Material::renderQueue() const {
	return m_RenderQueue >= 0 ? m_RenderQueue : m_Shader->renderQueue();
}

void Material::SetRenderQueue(const int queue) {
	m_RenderQueue = queue;
	MarkChanged();
}

// The pointer leads into m_Properties, so an append by Slot can invalidate it.
const MaterialProperty* Material::Find(const int id) const {
	for (const MaterialProperty& property : m_Properties) {
		if (property.Id == id) {
			return &property;
		}
	}
	return nullptr;
}

// Reusing an entry changes its Type but leaves the old value for the caller to overwrite. The
// getters do not check Type: after SetFloat(id, 2), GetVector(id) gives {2, 0, 0, 0}.
MaterialProperty& Material::Slot(const int id, const MaterialProperty::Kind kind) {
	MarkChanged();
	for (MaterialProperty& property : m_Properties) {
		if (property.Id == id) {
			property.Type = kind;
			return property;
		}
	}
	return m_Properties.emplace_back(MaterialProperty{id, kind, {}, nullptr});
}

bool Material::HasProperty(const int id) const {
	return Find(id) != nullptr;
}

void Material::SetColor(const int id, const Color& color) {
	Slot(id, MaterialProperty::Kind::Color).Value = color;
}

Color Material::GetColor(const int id) const {
	const MaterialProperty* property = Find(id);
	if (property == nullptr) {
		return Color::clear;
	}
	return {property->Value.x, property->Value.y, property->Value.z, property->Value.w};
}

void Material::SetFloat(const int id, const float value) {
	Slot(id, MaterialProperty::Kind::Float).Value = {value, 0.0f, 0.0f, 0.0f};
}

float Material::GetFloat(const int id) const {
	const MaterialProperty* property = Find(id);
	return property != nullptr ? property->Value.x : 0.0f;
}

void Material::SetVector(const int id, const Vector4& value) {
	Slot(id, MaterialProperty::Kind::Vector).Value = value;
}

Vector4 Material::GetVector(const int id) const {
	const MaterialProperty* property = Find(id);
	return property != nullptr ? property->Value : Vector4{};
}

void Material::SetTexture(const int id, std::shared_ptr<Texture> texture) {
	Slot(id, MaterialProperty::Kind::Texture).TextureValue = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const int id) const {
	const MaterialProperty* property = Find(id);
	return property != nullptr ? property->TextureValue : nullptr;
}
} // namespace Engine

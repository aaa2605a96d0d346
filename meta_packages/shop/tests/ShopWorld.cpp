/*
 * Builds a complete shop scene in code and offers the shortcuts the tests use to drive and inspect
 * it. The constructor works in dependency order: skins and their model templates, the hidden
 * material, managers, previews, then the canvas with its tabs, followed by one frame. Skin events
 * and analytics go into one shared list, so their relative order can be checked. Opening and
 * closing step the loop until the canvas has settled, whereas clicks run their handlers directly.
 */
#include "ShopWorld.h"

#include "meta_packages/shop/SkinPreviewManager.h"

#include "meta_packages/template_core/CoreInterfaceManager.h"
#include "meta_packages/template_core/Save.h"
#include "meta_packages/template_core/WidgetManager.h"

#include "mobile_services/native_bridge/HapticsManager.h"
#include "mobile_services/testing/RecordingAnalytics.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/haptics/HapticsSdk.h"
#include "toolkit/controls/ControlManager.h"
#include "toolkit/widgets/CanvasBannerMessage.h"
#include "toolkit/widgets/FlashEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace ShopTests {
using namespace Tarvo::Shop;
using namespace Tarvo::Templates::Core;

namespace {
// Adds no fields to the base record. Its type name matches the one registered in the ShopWorld
// constructor.
class ShopRecord final : public BaseData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "ShopRecord"; }
};

class ShopDataManager final : public BaseDataManager {
protected:
	// BaseDataManager requires a current record once this returns, and Record() dereferences it
	// without a check.
	void LoadData() override { Save::Load<ShopRecord>(nullptr, Save::KEYNAME); }
};

Engine::SceneObject& Child(Engine::SceneObject& parent, const std::string& name) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent.transform());
	return child;
}

// Returns the new component, not its object, so the result can be assigned straight to a component
// field.
template <typename T> T& AddChild(Engine::SceneObject& parent, const std::string& name) {
	return Child(parent, name).AddComponent<T>();
}

// Makes a new material on each call, so two of the same colour are still different pointers, which
// is what the tests' material comparison looks at.
std::shared_ptr<Engine::Material> Coloured(const Engine::Color& color) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
	material->SetColor(color);
	return material;
}

// The four state objects and the picture are children that can be toggled one by one; Looks()
// reads exactly these. The button sits on the cell itself, so switching a visual off does not take
// it along.
SkinButton& MakeCell(Engine::SceneObject& content, const std::string& name) {
	Engine::SceneObject& object = Child(content, name);
	SkinButton& cell = object.AddComponent<SkinButton>();
	cell.m_LockedObject = Child(object, "Locked");
	cell.m_UnlockedObject = Child(object, "Unlocked");
	cell.m_SelectedObject = Child(object, "Selected");
	cell.m_LockText = Child(object, "LockText");
	cell.m_VisualSkin = AddChild<Engine::Image>(object, "Picture");
	cell.m_Button = object.AddComponent<Engine::Button>();
	return cell;
}

// The tab's header, visuals and content; cells under the content.
template <typename Tab> Tab& MakeTab(Engine::SceneObject& canvas, const std::string& name, const int cells) {
	Engine::SceneObject& object = Child(canvas, name);
	Tab& tab = object.AddComponent<Tab>();
	tab.m_VisualOn = Child(object, "VisualOn");
	tab.m_VisualOff = Child(object, "VisualOff");
	tab.m_TabButton = AddChild<Engine::Button>(object, "Header");
	// Content is a sibling of the header, so hiding a tab's content leaves its header button in
	// place.
	Engine::SceneObject& content = Child(object, "Content");
	tab.m_Content = content;
	for (int i = 0; i < cells; ++i) {
		// The name appears in error messages: the fourth cell of the tab Coins is "Coins cell 3",
		// which ShopFaults expects word for word.
		MakeCell(content, name + " cell " + std::to_string(i));
	}
	return tab;
}
} // namespace

ShopWorld::ShopWorld(const int shopCells, const int soonCells) {
	// Registered before BuildManagers, since adding ShopDataManager loads the record.
	Engine::Reflection::TypeRegistry::Register<ShopRecord, BaseData>("ShopRecord",
	                                                                 [] { Save::SetSaveType<ShopRecord>(); });
	Sdks::Haptics::HapticsSdk::Settings().DeviceSupportsHaptics = true;
	// Installed ahead of the managers and canvas; its list of received events is also what Log()
	// hands out.
	Tarvo::MobileToolkit::Testing::RecordingAnalytics::InstallAndInitialize();
	// Number counts within a method, and the full id comes from both: Shop with 2 is 102,
	// ChestRoom with 0 is 200.
	const struct {
		SkinUnlockMethod Method;
		int32_t Number;
	} skins[] = {{SkinUnlockMethod::ByDefault, 0},
	             {SkinUnlockMethod::Shop, 0},
	             {SkinUnlockMethod::Shop, 1},
	             {SkinUnlockMethod::Shop, 2},
	             {SkinUnlockMethod::ChestRoom, 0}};
	for (const auto& [method, number] : skins) {
		auto skin = std::make_unique<Skin>();
		skin->m_UnlockMethod = method;
		skin->m_ID = number;
		// GetID() needs the method and number set above. Shop 1 gives "Sprite101" and "Model101",
		// the model name the tests look for.
		skin->m_PreviewSprite = "Sprite" + std::to_string(skin->GetID());
		skin->m_PreviewObject = "Model" + std::to_string(skin->GetID());
		// The factory runs later, when a preview asks for the model, so it keeps its own copy of
		// the name.
		Engine::Templates::Register(skin->m_PreviewObject, [name = skin->m_PreviewObject]() -> Engine::SceneObject& {
			Engine::SceneObject& model = Engine::SceneObject::Create(name);
			model.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Box(Engine::Vector3::one));
			// Two slots with different materials, neither of them Hidden, so a silhouette that
			// replaced just one slot would be noticed.
			model.AddComponent<Engine::MeshRenderer>().SetSharedMaterials(
			    {Coloured(Engine::Color::green), Coloured(Engine::Color::blue)});
			return model;
		});
		Skins.push_back(std::move(skin));
	}
	// Has to precede BuildPreviews, which hands this same pointer to each preview.
	Hidden = Coloured(Engine::Color::black);
	BuildManagers();
	BuildPreviews();
	BuildCanvas(shopCells, soonCells);
	Loop().Step();
}

// Drops the currency tab's lock in case a test ended while it was held. The body runs before the
// members are destroyed, so the toolkit is still there.
ShopWorld::~ShopWorld() {
	Tarvo::Controls::ControlManager::Instance().ReleaseLock(BaseShopCurrencyTab::CONTROL_LOCK_ID);
}

void ShopWorld::BuildManagers() {
	Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
	States = &managers.AddComponent<BaseGameManager>();
	Data = &managers.AddComponent<ShopDataManager>();
	managers.AddComponent<Tarvo::MobileToolkit::Native::HapticsManager>();
	SkinList = &managers.AddComponent<SkinManager>();
	// The manager gets plain pointers while Skins keeps ownership. Skins is declared before
	// m_Toolkit and is therefore destroyed after it.
	std::vector<const BaseSkin*> list;
	for (const std::unique_ptr<Skin>& skin : Skins) {
		list.push_back(skin.get());
	}
	SkinList->SetSkinList(list);
	// The subscriptions are kept in m_Watches for the world's lifetime. The handlers touch only
	// the static log, so they capture nothing.
	m_Watches.push_back(SkinList->OnSkinUnlocked.Subscribe(
	    [](const int32_t id) { Log().push_back("OnSkinUnlocked " + std::to_string(id)); }));
	m_Watches.push_back(SkinList->OnSkinChanged.Subscribe(
	    [](const int32_t id) { Log().push_back("OnSkinChanged " + std::to_string(id)); }));

	Engine::SceneObject& flash = Engine::SceneObject::Create("Flash");
	flash.AddComponent<Engine::Canvas>();
	flash.AddComponent<Engine::Image>();
	WidgetManager& widgets = managers.AddComponent<WidgetManager>();
	widgets.SetFlash(&flash.AddComponent<Tarvo::Widgets::FlashEffect>());

	Engine::SceneObject& banner = Engine::SceneObject::Create("Banner");
	// Kept inactive until its image, text and message component are all in place.
	banner.SetActive(false);
	AddChild<Engine::Image>(banner, "Background");
	AddChild<Engine::Text>(banner, "Message");
	banner.AddComponent<Tarvo::Widgets::CanvasBannerMessage>();
	banner.SetActive(true);
	Engine::SceneObject::Create("UI").AddComponent<CoreInterfaceManager>();
}

void ShopWorld::BuildPreviews() {
	// Created once its previews are there, which it collects then.
	Engine::SceneObject& previews = Engine::SceneObject::Create("Previews");
	// Each preview gets its own x, so a model's position tells which preview spawned it. The place
	// starts without children, so whatever PreviewModels() finds there was spawned later.
	const auto make = [&](const SkinUnlockMethod method, const std::string& name, const float x) {
		DefaultSkinPreview& preview = AddChild<DefaultSkinPreview>(previews, name);
		preview.m_SkinUnlockMethod = method;
		preview.m_HiddenPreviewMaterial = Hidden;
		Engine::SceneObject& place = Child(preview.sceneObject(), name + " place");
		place.transform().SetPosition({x, 0.0f, 5.0f});
		preview.m_PlaceToSpawnSkinPreview = place.transform();
		return &preview;
	};
	ShopPreview = make(SkinUnlockMethod::Shop, "Shop preview", 100.0f);
	ChestPreview = make(SkinUnlockMethod::ChestRoom, "Chest preview", 200.0f);
	// A second preview of the same method is never the one used.
	make(SkinUnlockMethod::Shop, "Spare preview", 300.0f);
	previews.AddComponent<SkinPreviewManager>();
}

void ShopWorld::BuildCanvas(const int shopCells, const int soonCells) {
	// The canvas comes last, once the tabs it collects are there.
	Engine::SceneObject& object = Engine::SceneObject::Create("CNV_SHOP");
	object.AddComponent<Engine::Canvas>();
	// The tabs are created in the order Coins, Chest, Soon, and opening the canvas lands on the
	// first.
	ShopTab = &MakeTab<SoftShopCurrencyTab>(object, "Coins", shopCells);
	ShopTab->m_UnlockMethod = SkinUnlockMethod::Shop;
	ShopTab->m_SkinPrices = {100, 250, 500};
	// Collected in creation order, so ShopCells[i] stands for id 100 + i.
	for (SkinButton* cell : ShopTab->m_Content.Get()->GetComponentsInChildren<SkinButton>(true)) {
		ShopCells.push_back(cell);
	}
	Engine::SceneObject& buy = Child(ShopTab->sceneObject(), "Buy");
	Buy = &buy.AddComponent<SoftCurrencyBuyButton>();
	Buy->m_Button = buy.AddComponent<Engine::Button>();
	Buy->m_InteractableVisual = Child(buy, "Interactable");
	Buy->m_UninteractableButton = Child(buy, "Uninteractable");
	Buy->m_PriceText = AddChild<Engine::Text>(buy, "Price");
	ShopTab->m_BaseBuyButton = *Buy;
	AdButton = &AddChild<Tarvo::Widgets::RewardedAdButton>(ShopTab->sceneObject(), "Ad");
	AdButton->SetPlacementName("Shop");
	// The button shares the fake held in Ads, so a test can count the videos shown and close them
	// from there.
	AdButton->SetRewardedAds(Ads);
	AdButton->transform().SetPosition({7.0f, 8.0f, 0.0f});
	ShopTab->m_RewardedAdButton = *AdButton;
	ShopTab->m_RewardedAdText = AddChild<Engine::Text>(ShopTab->sceneObject(), "Reward");

	ChestTab = &MakeTab<ChestRoomShopTab>(object, "Chest", 1);
	ChestTab->m_UnlockMethod = SkinUnlockMethod::ChestRoom;
	SoonTab = &MakeTab<ComingSoonTab>(object, "Soon", soonCells);
	// No skin and no preview uses this method, which makes the tab the case for a missing preview.
	SoonTab->m_UnlockMethod = SkinUnlockMethod::MysteryBox;

	Engine::RawImage& image = AddChild<Engine::RawImage>(object, "Preview image");
	Engine::Button& close = AddChild<Engine::Button>(object, "Close");
	Canvas = &object.AddComponent<CanvasShop>();
	Canvas->m_RawImage = image;
	Canvas->m_CloseButton = close;
}

// Looks the current record up on each call instead of keeping a pointer, so a later load is
// followed.
BaseData& ShopWorld::Record() const {
	return *BaseData::Instance();
}

// Returns the recorder's own list by reference, so clearing it discards what was logged so far.
std::vector<std::string>& ShopWorld::Log() {
	return Tarvo::MobileToolkit::Testing::RecordingAnalytics::Received();
}

// Builds a new list from the SDK's record, keeping only the "PlayPreset" calls; changing the
// result does not affect the record.
std::vector<std::string> ShopWorld::Haptics() {
	std::vector<std::string> played;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(Sdks::Haptics::HapticsSdk::RECORD)) {
		if (entry.GetString("call") == "PlayPreset") {
			played.push_back(entry.GetString("type"));
		}
	}
	return played;
}

// The order must match CellLooks, since five booleans would swap without a compile error.
// activeSelf is the object's own flag, so a cell can be read even while its tab's content is
// hidden.
CellLooks ShopWorld::Looks(const SkinButton& cell) {
	return {cell.m_LockedObject.Get()->activeSelf(), cell.m_UnlockedObject.Get()->activeSelf(),
	        cell.m_SelectedObject.Get()->activeSelf(), cell.m_VisualSkin.Get()->sceneObject().activeSelf(),
	        cell.m_LockText.Get()->activeSelf()};
}

// Children come in sibling order, so back() is the model spawned last, which the tests rely on.
std::vector<Engine::SceneObject*> ShopWorld::PreviewModels(const DefaultSkinPreview& preview) const {
	std::vector<Engine::SceneObject*> models;
	const Engine::Transform& place = *preview.m_PlaceToSpawnSkinPreview.Get();
	for (int i = 0; i < place.childCount(); ++i) {
		models.push_back(&place.GetChild(i)->sceneObject());
	}
	return models;
}

void ShopWorld::Open() {
	Canvas->Show();
	// The show runs as a sequence, and BaseCanvas refuses Show and Hide while one is running.
	// Three frames let it finish, so a Close() straight after takes effect.
	Loop().Step(3);
}

void ShopWorld::Close() {
	Canvas->Hide();
	Loop().Step(3);
}

void ShopWorld::Click(Engine::Button& button) const {
	// Raises the event itself with no pointer input involved, so a button also responds while the
	// canvas is closed.
	button.onClick.Invoke();
}

bool ShopWorld::Locked() const {
	return Tarvo::Controls::ControlManager::Instance().Locked();
}
} // namespace ShopTests

/*
 * Broadcasts named messages through a small object tree and compares who heard them, and in what
 * order, with the expected list. Listeners append "object:message" to one shared list, which is
 * cleared before each broadcast.
 */
#include "engine/core/NamedMessages.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {
std::vector<std::string> s_Heard;

class Listener final : public Behaviour, public INamedMessageReceiver {
public:
	void ReceiveMessage(const std::string_view message) override {
		s_Heard.push_back(sceneObject().name() + ":" + std::string(message));
		// The message is recorded before the victim goes, so the sender of the destruction is in
		// the list even though a later receiver is not.
		if (m_Victim != nullptr) {
			Object::DestroyImmediate(m_Victim);
		}
	}
	Object* m_Victim = nullptr;
};

// Does not implement the receiver interface, so a broadcast has to pass over it and still reach
// the Listener added after it on the same object.
class Deaf final : public Behaviour {};
} // namespace

TEST(NamedMessages, ReachTheRootAndItsActiveDescendantsInOrder) {
	Testing::TestLoop loop;
	s_Heard.clear();
	SceneObject& canvas = SceneObject::Create("Canvas");
	SceneObject& panel = SceneObject::Create("Panel");
	SceneObject& hidden = SceneObject::Create("Hidden");
	SceneObject& button = SceneObject::Create("Button");
	SceneObject& other = SceneObject::Create("Other");
	panel.transform().SetParent(&canvas.transform());
	button.transform().SetParent(&panel.transform());
	hidden.transform().SetParent(&canvas.transform());
	canvas.AddComponent<Deaf>();
	canvas.AddComponent<Listener>();
	// Disabling the behaviour does not stop delivery: "Panel" is still expected. An inactive
	// object does, which is why "Hidden" is missing; "Other" is outside the tree.
	panel.AddComponent<Listener>().SetEnabled(false);
	button.AddComponent<Listener>();
	hidden.AddComponent<Listener>();
	hidden.SetActive(false);
	other.AddComponent<Listener>();

	NamedMessages::Broadcast(canvas, "OnShow");
	EXPECT_EQ(s_Heard, (std::vector<std::string>{"Canvas:OnShow", "Panel:OnShow", "Button:OnShow"}));

	// A receiver destroyed by an earlier one is skipped.
	s_Heard.clear();
	// Canvas hears first and destroys Button's listener while the broadcast is still under way.
	canvas.GetComponent<Listener>()->m_Victim = button.GetComponent<Listener>();
	NamedMessages::Broadcast(canvas, "OnHide");
	EXPECT_EQ(s_Heard, (std::vector<std::string>{"Canvas:OnHide", "Panel:OnHide"}));

	s_Heard.clear();
	canvas.SetActive(false);
	NamedMessages::Broadcast(canvas, "OnShow");
	EXPECT_TRUE(s_Heard.empty());
}
} // namespace Engine

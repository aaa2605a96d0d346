/*
 * Shares text, or an image with a caption, through one plugin method, ShareText, whose third
 * argument carries the image path. The image travels as a file in the persistent data folder,
 * under a name the plugin supplies, and the share call is made only after the write has succeeded.
 */
#include "mobile_services/native_bridge/android/SocialSharing.h"

#include "engine/app/Application.h"
#include "foundations/core/Debug.h"

#include <fstream>

namespace Tarvo::MobileToolkit::Native::Android {
namespace {
// The name comes from outside the program: it may only name a file inside the data folder.
bool IsPlainFileName(const std::string_view name) {
	// The two dots are refused anywhere in the name: "share.jpg" passes, "a/b.jpg" fails on its
	// separator, and "a..b.jpg" fails too.
	return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
	       name.find("..") == std::string_view::npos;
}
} // namespace

std::string SocialSharing::GetShareImageLocation() {
	return Engine::Application::PersistentDataPath() + "/" + m_Object.CallString("GetShareImageName");
}

void SocialSharing::ShareText(const std::string_view subject, const std::string_view text) {
	m_Object.Call("ShareText", {std::string(subject), std::string(text), std::string()});
}

void SocialSharing::ShareImageWithCaption(const std::string_view subject, const std::string_view text,
                                          const Engine::Texture2D& image) {
	// Asked for once and kept, so the name that is checked is the same one that is written and
	// shared.
	const std::string name = m_Object.CallString("GetShareImageName");
	if (!IsPlainFileName(name)) {
		Debug::LogErrorCat("[SocialSharing] The share image name \"", name,
		                   "\" is not a plain file name; nothing shared");
		return;
	}
	const std::string path = Engine::Application::PersistentDataPath() + "/" + name;
	const std::vector<std::uint8_t> jpeg = image.EncodeToJPG();
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
	// Closing flushes the buffered bytes, so a failure that shows only then is still caught by the
	// test below. It also completes the file before the plugin is given its path.
	file.close();
	if (!file) {
		Debug::LogErrorCat("[SocialSharing] Cannot write the share image ", path);
		return;
	}
	m_Object.Call("ShareText", {std::string(subject), std::string(text), path});
}
} // namespace Tarvo::MobileToolkit::Native::Android

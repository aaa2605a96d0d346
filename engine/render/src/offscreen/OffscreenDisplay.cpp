/*
 * Makes an OpenGL context through EGL with no window and sets up frames on it. TryCreate walks the
 * candidate EGL displays, stops at the first one where MakeContext succeeds, then calls
 * StartFrames with the wanted size. m_Context doubles as the mark of success: it is set only once
 * the context has been made current, and the destructor does nothing while it is EGL_NO_CONTEXT.
 * Present and the destructor go through MakeCurrent first, since another context may have become
 * current in the meantime.
 */
#include "offscreen/OffscreenDisplay.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
namespace {
// Compares whole names in a space-separated list. A plain substring search would also accept a
// longer name that merely contains the wanted one.
bool HasExtension(const char* extensions, const std::string_view name) {
	if (extensions == nullptr) {
		return false;
	}
	const std::string_view list(extensions);
	for (std::size_t start = 0; start < list.size();) {
		// After the last name find gives npos, which min turns into the list's length. In "A BC"
		// the ends are 1 and 4, and the next start of 5 stops the loop.
		const std::size_t end = std::min(list.find(' ', start), list.size());
		if (list.substr(start, end - start) == name) {
			return true;
		}
		start = end + 1;
	}
	return false;
}

// Surfaceless first (Mesa's software driver without any device), then each rendering device.
std::vector<EGLDisplay> CandidateDisplays() {
	std::vector<EGLDisplay> displays;
	// Asked without a display, EGL gives its client extensions, or null where it does not support
	// that query; HasExtension takes null as having none.
	const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
	if (!HasExtension(clientExtensions, "EGL_EXT_platform_base")) {
		return displays;
	}
	if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
		displays.push_back(eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
	}
	if (HasExtension(clientExtensions, "EGL_EXT_platform_device") &&
	    HasExtension(clientExtensions, "EGL_EXT_device_enumeration")) {
		EGLint count = 0;
		// The first call only asks for the number of devices; the second fills the array and sets
		// count to the number written.
		eglQueryDevicesEXT(0, nullptr, &count);
		std::vector<EGLDeviceEXT> devices(static_cast<std::size_t>(count));
		if (count > 0 && eglQueryDevicesEXT(count, devices.data(), &count) == EGL_TRUE) {
			for (EGLint i = 0; i < count; ++i) {
				displays.push_back(eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr));
			}
		}
	}
	return displays;
}

// Tries the versions in list order and keeps the first one the driver accepts, so the order of
// CONTEXT_VERSIONS is the order of preference.
EGLContext CreateCoreContext(EGLDisplay display, EGLConfig config) {
	for (const GraphicsVersion wanted : CONTEXT_VERSIONS) {
		const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
		                             wanted.Major,
		                             EGL_CONTEXT_MINOR_VERSION,
		                             wanted.Minor,
		                             EGL_CONTEXT_OPENGL_PROFILE_MASK,
		                             EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
		                             EGL_NONE};
		const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
		if (context != EGL_NO_CONTEXT) {
			return context;
		}
	}
	return EGL_NO_CONTEXT;
}
} // namespace

std::unique_ptr<Display> OffscreenDisplay::TryCreate(const DisplaySettings& settings, std::string& failure) {
	auto result = std::make_unique<OffscreenDisplay>();
	for (EGLDisplay candidate : CandidateDisplays()) {
		if (candidate != EGL_NO_DISPLAY && result->MakeContext(candidate)) {
			break;
		}
	}
	if (result->m_Context == EGL_NO_CONTEXT) {
		failure = "No offscreen OpenGL 3.3 core context could be made through EGL";
		return nullptr;
	}
	// If this fails, result goes out of scope and its destructor releases the context made above.
	if (!result->StartFrames(settings.Width, settings.Height, 0.0f, "offscreen display", failure)) {
		return nullptr;
	}
	return result;
}

// The members are assigned only at the very end, so a failed candidate leaves the object as it was
// and TryCreate can go on to the next one.
bool OffscreenDisplay::MakeContext(EGLDisplay display) {
	EGLint major = 0;
	EGLint minor = 0;
	// EGL makes OpenGL ES contexts unless told otherwise, so desktop OpenGL must be bound before
	// the context is created.
	if (eglInitialize(display, &major, &minor) != EGL_TRUE || eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
		return false;
	}
	const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
	                                   EGL_PBUFFER_BIT,
	                                   EGL_RENDERABLE_TYPE,
	                                   EGL_OPENGL_BIT,
	                                   EGL_RED_SIZE,
	                                   8,
	                                   EGL_GREEN_SIZE,
	                                   8,
	                                   EGL_BLUE_SIZE,
	                                   8,
	                                   EGL_ALPHA_SIZE,
	                                   8,
	                                   EGL_NONE};
	EGLConfig config = nullptr;
	EGLint configCount = 0;
	// The call can succeed with no matching config, hence the separate check of the count.
	if (eglChooseConfig(display, configAttributes, &config, 1, &configCount) != EGL_TRUE || configCount < 1) {
		return false;
	}
	const EGLContext context = CreateCoreContext(display, config);
	if (context == EGL_NO_CONTEXT) {
		return false;
	}
	EGLSurface pbuffer = EGL_NO_SURFACE;
	// Without this extension a context needs some surface to become current. One pixel is enough,
	// as StartFrames is given the real frame size.
	if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
		const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
		pbuffer = eglCreatePbufferSurface(display, config, pbufferAttributes);
	}
	if (eglMakeCurrent(display, pbuffer, pbuffer, context) != EGL_TRUE) {
		if (pbuffer != EGL_NO_SURFACE) {
			eglDestroySurface(display, pbuffer);
		}
		eglDestroyContext(display, context);
		return false;
	}
	m_EglDisplay = display;
	m_Context = context;
	m_Pbuffer = pbuffer;
	return true;
}

OffscreenDisplay::~OffscreenDisplay() {
	if (m_Context == EGL_NO_CONTEXT) {
		return;
	}
	// GL deletes objects of the current context, so this one must be current before ReleaseFrames.
	// It is then unbound, because EGL puts off destroying a context that is still current.
	MakeCurrent();
	ReleaseFrames();
	eglMakeCurrent(m_EglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
	eglDestroyContext(m_EglDisplay, m_Context);
	if (m_Pbuffer != EGL_NO_SURFACE) {
		eglDestroySurface(m_EglDisplay, m_Pbuffer);
	}
	// The EGL display is shared by every offscreen display of the process, so it is never terminated here.
}

void OffscreenDisplay::MakeCurrent() const {
	if (eglGetCurrentContext() != m_Context) {
		eglMakeCurrent(m_EglDisplay, m_Pbuffer, m_Pbuffer, m_Context);
	}
}

void OffscreenDisplay::Present() {
	MakeCurrent();
	glFlush();
}
} // namespace Engine

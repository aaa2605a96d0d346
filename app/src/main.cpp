#include "foundations/core/Debug.h"

int main() {
	Debug::LogWarning("[App] Nothing to play yet");
	return 0;
}
